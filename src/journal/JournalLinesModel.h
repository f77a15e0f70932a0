#pragma once

#include <QAbstractListModel>
#include <QFile>
#include <QThread>
#include <atomic>
#include <map>
#include <memory>

#include "base/FileRead.h"
#include "journal/JournalLineIndex.h"

// The lines of a journal file for a list view, oldest first, each read from
// the file when it is shown. Opening indexes the newest piece at once, so the
// latest entries show; the rest of the index is built on a thread of its own
// and older lines are inserted at the top as they are found. What the journal
// holds when it is opened is shown; lines added later show at the next opening.
class JournalLinesModel : public QAbstractListModel {
  Q_OBJECT
 public:
  enum class Indexing { InBackground, Here };
  static constexpr qint64 PieceBytes = qint64(1) << 20;
  static constexpr qint64 FirstPieceBytes = qint64(64) * 1024;

  explicit JournalLinesModel(QObject *parent = nullptr);
  ~JournalLinesModel() override;
  JournalLinesModel(const JournalLinesModel &) = delete;
  JournalLinesModel &operator=(const JournalLinesModel &) = delete;

  // Shows the journal at path. Missing or Refused (reason, French) leave the
  // model empty. Indexing::Here builds the whole index before returning.
  FileOpen open(const QString &path, Indexing indexing = Indexing::InBackground,
                qint64 pieceBytes = PieceBytes);
  void close();
  bool indexComplete() const { return m_index.complete(); }

  int rowCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
  QString line(int row) const;
  // Every line, joined by LF.
  QString text() const;

  // Looks for the next line that contains text, whatever the case, after row
  // `from` (before it when backwards; from -1 or rowCount() to search all),
  // then reports found(). Indexing::Here, or a journal indexed in its first
  // piece, is searched before returning.
  void find(const QString &text, int from, bool backwards, Indexing where = Indexing::InBackground);

 signals:
  // The whole journal is indexed; readFailed when it could not be read to its start.
  void indexingFinished(bool readFailed);
  void found(int row);  // -1 when no line has the text

 private:
  struct Task {
    std::unique_ptr<QThread> thread;
    std::shared_ptr<std::atomic_bool> stop;
    void end();
  };

  // Goes on with the index on a thread of its own, from where it stands.
  void indexInBackground(const QString &path, JournalLineIndex index, qint64 pieceBytes);
  void addBlocks(const std::vector<qint64> &starts, qint64 lines, bool complete, bool readFailed);
  int rowOfLine(qint64 fromEnd) const;
  qint64 lineOfRow(int row) const;
  const QStringList &block(qint64 number) const;

  QString m_path;
  qint64 m_firstPiece = FirstPieceBytes;
  std::unique_ptr<QFile> m_file;
  JournalLineIndex m_index;
  Task m_indexing;
  Task m_search;
  int m_generation = 0;  // of the journal opened: results of an older one are dropped
  int m_searchGeneration = 0;
  mutable std::map<qint64, QStringList> m_blocks;  // the blocks read last
};
