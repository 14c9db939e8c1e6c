// SPDX-License-Identifier: GPL-3.0-or-later
// Program entry of the editor.
#include "app/startup.h"

int main(int argc, char** argv) { return QorMain(argc, argv); }
