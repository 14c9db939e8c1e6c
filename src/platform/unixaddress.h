// SPDX-License-Identifier: GPL-3.0-or-later
// The address of an AF_UNIX socket at a file path, for the platform's local sockets.
#pragma once

#include <QByteArray>

#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>

// Fills address for path; false when the path is empty or too long for a socket address.
inline bool FillUnixAddress(const QByteArray& path, sockaddr_un& address) {
  std::memset(&address, 0, sizeof address);
  address.sun_family = AF_UNIX;
  if (path.isEmpty() || std::size_t(path.size()) >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
  return true;
}
