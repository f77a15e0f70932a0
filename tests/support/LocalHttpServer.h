#pragma once

#include <QHash>
#include <QHostAddress>
#include <QPointer>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

// A web server on the loopback for the tests of fetches: each path answers
// with its status and body, after a delay or never; any other path is 404.
// Header only; the tests that use it link Qt6::Network.
class LocalHttpServer : public QObject {
 public:
  struct Answer {
    int status = 200;
    QByteArray body;
    int delayMilliseconds = 0;
    bool never = false;  // keeps the connection open without a word
  };
  QHash<QString, Answer> answers;
  // Paths answered "302 Found" with this "Location".
  QHash<QString, QByteArray> redirects;
  QStringList requested;

  LocalHttpServer() {
    m_server.listen(QHostAddress::LocalHost);
    QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
      }
    });
  }
  // "http://127.0.0.1:port"
  QString address() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }
  quint16 port() const { return m_server.serverPort(); }
  // An address where nothing listens.
  static QString closedAddress() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("http://127.0.0.1:%1").arg(port);
  }

 private:
  void read(QTcpSocket *socket) {
    QByteArray &buffer = m_buffers[socket];
    buffer += socket->readAll();
    if (!buffer.contains("\r\n\r\n")) return;
    const QList<QByteArray> words = buffer.left(buffer.indexOf("\r\n")).split(' ');
    const QString path = words.size() > 1 ? QString::fromLatin1(words.at(1)) : QString();
    requested.append(path);
    m_buffers.remove(socket);
    if (redirects.contains(path)) {
      socket->write("HTTP/1.1 302 Found\r\nLocation: " + redirects.value(path) +
                    "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
      socket->disconnectFromHost();
      return;
    }
    const Answer answer = answers.value(path, Answer{404, "absent", 0, false});
    if (answer.never) return;
    QPointer<QTcpSocket> guard(socket);
    QTimer::singleShot(answer.delayMilliseconds, this, [guard, answer] {
      if (!guard) return;
      guard->write("HTTP/1.1 " + QByteArray::number(answer.status) +
                   " X\r\nContent-Type: text/plain\r\n"
                   "Content-Length: " +
                   QByteArray::number(answer.body.size()) + "\r\nConnection: close\r\n\r\n" + answer.body);
      guard->disconnectFromHost();
    });
  }

  QTcpServer m_server;
  QHash<QTcpSocket *, QByteArray> m_buffers;
};
