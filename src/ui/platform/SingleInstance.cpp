/*
 * Keeps one running program per user through a Unix stream socket at a fixed path. A new start
 * first calls notifyRunning, which connects, checks the peer's user and sends the raise line. If
 * nobody answers, listen binds the path, taking over a dead socket of the same user, and a
 * notifier accepts connections. Each accepted connection gets its own notifier, a child of this
 * object, and readRequest reads it once. stopListening deletes every child notifier and closes
 * their sockets.
 */
#include "ui/platform/SingleInstance.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <cerrno>
#include <cstring>

namespace {

// Fills a Unix address from the path. A path as long as sun_path or longer is refused, so the zero
// left by memset always ends the name.
bool toAddress(const QString &path, sockaddr_un &address) {
  const QByteArray encoded = QFile::encodeName(path);
  std::memset(&address, 0, sizeof address);
  if (encoded.isEmpty() || encoded.size() >= qsizetype(sizeof address.sun_path)) return false;
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, encoded.constData(), size_t(encoded.size()));
  return true;
}

const sockaddr *asAddress(const sockaddr_un &address) {
  return reinterpret_cast<const sockaddr *>(&address);
}

// Only the same user may ask for a raise, or answer one.
bool peerIsThisUser(int socket) {
  ucred credentials{};
  socklen_t size = sizeof credentials;
  return ::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0 &&
         credentials.uid == ::getuid();
}

// Waits up to milliseconds for the wanted events and retries when a signal interrupts poll; a
// timeout or an error gives false.
bool ready(int socket, short events, int milliseconds) {
  pollfd waiting{socket, events, 0};
  int found = 0;
  do {
    found = ::poll(&waiting, 1, milliseconds);
  } while (found < 0 && errno == EINTR);
  return found == 1 && (waiting.revents & events) != 0;
}

void closeSocket(int socket) {
  if (socket >= 0) ::close(socket);
}

constexpr char kRaise[] = "raise\n";

}  // namespace

SingleInstance::SingleInstance(const QString &name, QObject *parent)
    : QObject(parent), m_path(name.startsWith(u'/') ? name : QDir::tempPath() + u'/' + name) {}

SingleInstance::~SingleInstance() {
  stopListening();
}

QString SingleInstance::defaultName() {
  // One name per user: uid 1000 gives "ondrevo-1000".
  return QStringLiteral("ondrevo-%1").arg(::getuid());
}

bool SingleInstance::notifyRunning() {
  sockaddr_un address{};
  if (!toAddress(m_path, address)) return false;
  const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (socket < 0) return false;
  int connected = ::connect(socket, asAddress(address), sizeof address);
  // A full queue of waiting connections: once more after a while.
  if (connected != 0 && errno == EAGAIN && ready(socket, POLLOUT, 500)) {
    connected = ::connect(socket, asAddress(address), sizeof address);
  }
  const qsizetype length = qsizetype(sizeof kRaise) - 1;
  const bool told = connected == 0 && peerIsThisUser(socket) && ready(socket, POLLOUT, 500) &&
                    ::send(socket, kRaise, size_t(length), MSG_NOSIGNAL) == length;
  closeSocket(socket);
  return told;
}

bool SingleInstance::listen() {
  if (m_listener >= 0) return true;
  sockaddr_un address{};
  if (!toAddress(m_path, address)) return false;
  const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (socket < 0) return false;
  const QByteArray path = QFile::encodeName(m_path);
  if (::bind(socket, asAddress(address), sizeof address) != 0) {
    // A socket left by a program that crashed: nobody answered, so take it
    // over, if it is this user's socket.
    struct stat left {};
    // lstat rather than stat, so a link at the path is not followed; only a socket owned by this
    // uid is removed.
    const bool ours = errno == EADDRINUSE && ::lstat(path.constData(), &left) == 0 &&
                      S_ISSOCK(left.st_mode) && left.st_uid == ::getuid();
    if (!ours || ::unlink(path.constData()) != 0 || ::bind(socket, asAddress(address), sizeof address) != 0) {
      closeSocket(socket);
      return false;
    }
  }
  // Read and write for the owner only. On failure the bound path is removed so that it is not left
  // behind.
  if (::chmod(path.constData(), S_IRUSR | S_IWUSR) != 0 || ::listen(socket, 8) != 0) {
    ::unlink(path.constData());
    closeSocket(socket);
    return false;
  }
  m_listener = socket;
  m_notifier = new QSocketNotifier(socket, QSocketNotifier::Read, this);
  connect(m_notifier, &QSocketNotifier::activated, this, &SingleInstance::acceptWaiting);
  return true;
}

void SingleInstance::acceptWaiting() {
  for (;;) {
    const int connection = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    // The listener is non-blocking, so accept4 fails once the queue is empty.
    if (connection < 0) return;  // none left waiting
    if (!peerIsThisUser(connection)) {
      closeSocket(connection);
      continue;
    }
    auto *notifier = new QSocketNotifier(connection, QSocketNotifier::Read, this);
    // The lambda keeps the connection's number; readRequest closes it and drops this notifier.
    connect(notifier, &QSocketNotifier::activated, this,
            [this, connection, notifier] { readRequest(connection, notifier); });
  }
}

// One request per connection, closed once read.
void SingleInstance::readRequest(int connection, QSocketNotifier *notifier) {
  char request[16] = {};
  const ssize_t got = ::recv(connection, request, sizeof request, 0);
  // Nothing to read yet: the notifier stays and fires again.
  if (got < 0 && (errno == EAGAIN || errno == EINTR)) return;
  notifier->setEnabled(false);
  notifier->setParent(nullptr);  // no longer among the connections to close
  // Deleted later rather than now, since this runs inside the notifier's own signal.
  notifier->deleteLater();
  closeSocket(connection);
  // Only the first five bytes, "raise", are compared; the newline is not needed.
  if (got >= 5 && std::memcmp(request, kRaise, 5) == 0) emit raiseRequested();
}

void SingleInstance::stopListening() {
  if (m_listener < 0) return;
  const QList<QSocketNotifier *> notifiers = findChildren<QSocketNotifier *>(Qt::FindDirectChildrenOnly);
  for (QSocketNotifier *notifier : notifiers) {
    notifier->setEnabled(false);
    // The listener's notifier is among the children; its socket is closed once, below.
    if (notifier->socket() != m_listener) closeSocket(int(notifier->socket()));
    delete notifier;
  }
  m_notifier = nullptr;
  closeSocket(m_listener);
  m_listener = -1;
  ::unlink(QFile::encodeName(m_path).constData());
}
