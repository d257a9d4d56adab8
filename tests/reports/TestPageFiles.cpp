// Report files on a full disk: a page, its CSV and the logo replace the old ones only once all
// are written whole; the message names the file and the cause; a killed write's temporary files
// go at the next write.
#include "reports/PageFiles.h"
#include "support/TempDatabase.h"

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <gtest/gtest.h>

namespace {

using namespace reports;

// Takes `room` bytes, then fails as a full disk does.
class FullDisk : public QIODevice
{
public:
    // The device opens itself write-only, so the writer can use it at once.
    explicit FullDisk(qint64 room) : m_room(room) { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    // With room 10, one call takes at most 10 bytes. Once the room is used up, each call fails
    // with the error text that the expected message ends with.
    qint64 writeData(const char*, qint64 size) override
    {
        if (m_room <= 0) {
            setErrorString(QStringLiteral("No space left on device"));
            return -1;
        }
        const qint64 n = std::min(size, m_room);
        m_room -= n;
        return n;
    }

private:
    qint64 m_room;
};

// A missing file reads as "<missing>" rather than as empty bytes, so a file that vanished fails
// the comparison with its old content.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

class PageFiles : public ::testing::TestWithParam<const char*>
{
protected:
    QString folder() const { return QString::fromStdString(m_out.path()) + "/Solo"; }
    QString path(const char* name) const { return folder() + "/" + name; }
    const CatalogueEntry& entry = catalogueFor(ReportKind::StartList);
    TempFolder m_out;
};

// The parameter names the one file whose temporary copy runs out of space. The other two are
// written to real files.
TEST_P(PageFiles, FullDiskReplacesNothingAndNamesTheFileAndTheCause)
{
    // The first write leaves the old page, the old CSV and the logo, which later serve as the
    // baseline.
    ASSERT_TRUE(writePageFiles(folder(), entry, "<HTML>old page", "old;csv").ok);
    const char* const names[] = {"Start List.html", "Start List.csv", "VelLogo.bmp"};
    std::vector<QByteArray> before;
    for (const char* n : names)
        before.push_back(readAll(path(n)));

    const QString failing = QString::fromLatin1(GetParam());
    const PageWrite w =
        writePageFiles(folder(), entry, std::string(4000, 'p'), std::string(4000, 'c'),
                       [&](const QString& temp, QString&) -> std::unique_ptr<QIODevice> {
                           // Temporary names look like ".Start List.html.part", so matching on the
                           // final name selects exactly one of the three.
                           if (temp.contains(failing))
                               return std::make_unique<FullDisk>(10);
                           auto f = std::make_unique<QFile>(temp);
                           f->open(QIODevice::WriteOnly);
                           return f;
                       });

    EXPECT_FALSE(w.ok);
    // The message names the final path, not the temporary one, followed by the device's error
    // string.
    EXPECT_EQ(w.error, QStringLiteral("Unable to write the report file \"%1\": No space left on "
                                      "device")
                           .arg(path(GetParam())));
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(readAll(path(names[i])), before[i]) << names[i];
    // No ".part" file may remain after the failure, hidden ones included.
    EXPECT_TRUE(QDir(folder()).entryList({"*.part"}, QDir::Files | QDir::Hidden).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(WhenWriting, PageFiles,
                         ::testing::Values("Start List.html", "Start List.csv", "VelLogo.bmp"));

TEST_F(PageFiles, TemporaryFilesOfAKilledWriteGoAtTheNextWrite)
{
    QDir().mkpath(folder());
    // One leftover belongs to another report, and ".keep" has no ".part" suffix, so it must
    // survive.
    for (const char* name : {".Start List.html.part", ".Total Results.html.part", ".keep"}) {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("half a page");
    }
    ASSERT_TRUE(writePageFiles(folder(), entry, "<HTML>page", "csv").ok);
    // Every ".part" file is gone, ".keep" stays, and the logo is written alongside the page and
    // CSV.
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{".keep", "Start List.csv", "Start List.html", "VelLogo.bmp"}));
    EXPECT_EQ(readAll(path("Start List.html")), "<HTML>page");
}

} // namespace
