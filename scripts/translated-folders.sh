# SPDX-License-Identifier: GPL-3.0-or-later
# The folders whose sources hold user-visible texts, for lupdate (scripts/update-translations.sh
# and the catalogue check).
QOR_TRANSLATED_FOLDERS="src converters"
