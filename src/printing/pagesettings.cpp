// SPDX-License-Identifier: GPL-3.0-or-later
// The page settings' registry form.
#include "printing/pagesettings.h"

#include <QtEndian>

#include "platform/registry.h"
#include "richedit/ruxregistry.h"

namespace {

// Packs the four margins into one binary registry value and keeps the orientation beside it as a
// boolean. Encoder and decoder share one side order, which must change in both or stored margins
// swap sides.
const QString kMargins = QStringLiteral("PageMargins");
const QString kPortrait = QStringLiteral("Portrait");

QByteArray EncodeMargins(const QMargins& m) {
  QByteArray bytes(16, '\0');
  const qint32 v[4] = {m.left(), m.top(), m.right(), m.bottom()};
  // A left margin of 720 (0x02D0) becomes the bytes D0 02 00 00, whatever the machine's own byte
  // order.
  for (int i = 0; i < 4; ++i) qToLittleEndian<qint32>(v[i], bytes.data() + 4 * i);
  return bytes;
}

QMargins DecodeMargins(const QByteArray& bytes, const QString& name) {
  // The loop below reads 16 bytes without looking at the size, so this check must come first.
  if (bytes.size() != 16) throw ERegistryException(QStringLiteral("Invalid data type for '") + name + QLatin1Char('\''));
  qint32 v[4];
  for (int i = 0; i < 4; ++i) v[i] = qFromLittleEndian<qint32>(bytes.constData() + 4 * i);
  return QMargins(v[0], v[1], v[2], v[3]);
}

}  // namespace

void TPageSettings::LoadFromRegistry(TRegistry& registry) {
  PageMargins = DecodeMargins(RequireValue(registry, kMargins).ReadBinaryData(kMargins), kMargins);
  Portrait = RequireBool(registry, kPortrait);
}

void TPageSettings::SaveToRegistry(TRegistry& registry) const {
  registry.WriteBinaryData(kMargins, EncodeMargins(PageMargins));
  registry.WriteBool(kPortrait, Portrait);
}
