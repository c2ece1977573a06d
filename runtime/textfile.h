#pragma once
// Reading and writing the program's text files.
//
// Every text the program reads from a file or a page without a charset label
// goes through decodeText, so that all readers agree at the edges; every
// file the program writes goes through writeFile, so that a full disk or a
// size limit never leaves a half-written file in place of the old one.
#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace rt {

// UTF-8 when the bytes start with the UTF-8 byte-order mark (the mark is
// dropped; a broken sequence after it reads as U+FFFD) or are valid UTF-8
// throughout; GB18030 otherwise, as older files were saved in the Chinese
// ANSI code page. Empty bytes give an empty (not null) text. Line breaks are
// left as they are.
QString decodeText(const QByteArray& bytes);

// decodeText with every byte-order mark dropped wherever it stands: files
// joined one after another carry their marks inside, and a mark is no part
// of any item or field (kept, one would be written back out at the start of
// a field and taken for the file's own).
QString decodeTextWithoutMarks(const QByteArray& bytes);

// False only when the bytes are not UTF-8 and this build has no GB18030
// converter, so that decodeText could not read them as the file means them.
bool canDecodeText(const QByteArray& bytes);

// The whole file's bytes; nothing when it cannot be opened, when any read
// fails, or when the reads end before the size the file had when opened.
// Every file the program reads goes through here.
std::optional<QByteArray> readFile(const QString& path);

// The rest of an open device, read to its end with every read checked;
// nothing on a failed read or, for a device with a size, on an early end.
std::optional<QByteArray> readDevice(QIODevice& dev);

// What readFile opens a path with (unopened); empty: a QFile. A test puts a
// device in its place that fails part-way, as a failing disk does. Returns
// the opener it replaces.
using FileOpener = std::function<std::unique_ptr<QIODevice>(const QString& path)>;
FileOpener setFileOpener(FileOpener opener);

// The lines of a text: split at LF, a CR before it dropped; a final line
// break ends the last line instead of starting an empty one.
QStringList textLines(const QString& text);

// Replaces the file at path with bytes, or leaves it as it was: the bytes go
// to a temporary file beside it, every write, the flush and the sync to disk
// are checked, and only then does it take the file's place. False when
// anything failed (folder missing, disk full, file size limit, no
// permission, a write-back the disk could not make).
[[nodiscard]] bool writeFile(const QString& path, const QByteArray& bytes);

// One sync of the finished temporary file by writeFile, given its open
// descriptor; true when the disk holds the bytes, else errno says why. One
// failed with EINTR is made again, up to a few times, before the write
// fails. Empty: fsync. A test puts one in its place that fails as a disk that
// could not write back does, or as a mount that keeps interrupting it.
// Returns the syncer it replaces.
using FileSyncer = std::function<bool(int fd)>;
FileSyncer setFileSyncer(FileSyncer syncer);

// The page cache folder, data/zxqh below the current directory as it is now.
QString pageCacheFolder();
// Writes a page cut into the page cache as fileName (creating the folder
// when missing): UTF-8, ended by CR LF. False when it could not be written.
[[nodiscard]] bool writePageCache(const QString& fileName, const QString& cut);

}  // namespace rt
