// How a picture file is read: a picture its decoder gives whole is shown, even when the
// decoder warns of damage; a file that is no picture, cut short, or whose data runs out before
// its picture ends shows nothing. Either way a file that is not plain is named once, with the
// decoder's words. The message handler swapped in around each read is put back after it, takes
// only the decoder's words, and stays sound when one read runs inside another.
#include "platform/assets.h"
#include "platform/decoderwords.h"
#include "platform/picture.h"
#include "pupil.h" // readable texts in failure messages
#include "stderr_capture.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QLoggingCategory>
#include <QPainter>
#include <QTemporaryDir>

#include <functional>
#include <stdexcept>

#include <gtest/gtest.h>

using testing_quillon::stderrDuring;

namespace {

// A small baseline JPEG (one scan) that shows a blue and yellow stripe on red.
QByteArray wholeJpeg()
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(QColor(200, 30, 30));
    QPainter painter(&image);
    painter.fillRect(0, 16, 64, 8, QColor(30, 30, 200));
    painter.fillRect(0, 32, 64, 8, QColor(230, 220, 40));
    painter.end();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(90);
    writer.write(image);
    return buffer.data();
}

QByteArray wholeBmp()
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(QColor(20, 140, 60));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return buffer.data();
}

const QByteArray kStartOfScan("\xFF\xDA", 2);

struct Fixture {
    const char* name;
    const char* file;
    std::function<QByteArray()> bytes; // no value: no file
    bool shown;
    const char* named; // words the one line naming the file holds; nullptr: the file is not named
};

const Fixture kFixtures[] = {
    {"a whole JPEG", "Images/whole.jpg", wholeJpeg, true, nullptr},
    {"stray bytes before the scan", "Images/stray.jpg",
     [] {
         QByteArray b = wholeJpeg();
         return b.insert(b.indexOf(kStartOfScan), QByteArray("\x12\x34\x56", 3));
     },
     true, "3 extraneous bytes before marker 0xda"},
    {"bytes after the end of the picture", "Images/trailing.jpg", [] { return wholeJpeg() + QByteArray(40, 'x'); },
     true, nullptr},
    {"cut short inside the scan", "Images/cut.jpg",
     [] {
         const QByteArray b = wholeJpeg();
         return b.left(b.indexOf(kStartOfScan) + (b.size() - b.indexOf(kStartOfScan)) / 2);
     },
     false, "premature end"},
    {"cut short after the scan", "Images/noend.jpg", [] { return wholeJpeg().chopped(2); }, false, "cut short"},
    // An end-of-image marker halfway through the scan: the decoder's data runs out there.
    {"the scan's data ending early", "Images/endsearly.jpg",
     [] {
         QByteArray b = wholeJpeg();
         const qsizetype scan = b.indexOf(kStartOfScan);
         return b.replace(scan + (b.size() - scan) / 2, 2, QByteArray("\xFF\xD9", 2));
     },
     false, "premature end"},
    {"a BMP cut short", "Images/cut.bmp", [] { return wholeBmp().chopped(100); }, false, "cut short"},
    {"a whole BMP", "Images/whole.bmp", wholeBmp, true, nullptr},
    {"no picture at all", "Images/notes.jpg", [] { return QByteArray("this is a page of notes, not a picture\n").repeated(40); },
     false, "not found or unreadable"},
    {"no file", "Images/absent.jpg", nullptr, false, "not found or unreadable"},
};

// Every message that reaches the handler installed before the reads.
QStringList& passedOn()
{
    static QStringList messages;
    return messages;
}
void recordingHandler(QtMsgType, const QMessageLogContext&, const QString& message) { passedOn().append(message); }

QtMessageHandler installedHandler()
{
    const QtMessageHandler now = qInstallMessageHandler(nullptr);
    qInstallMessageHandler(now);
    return now;
}

const QLoggingCategory jpegDecoder("qt.gui.imageio.jpeg");
const QString kApart = QStringLiteral(" | ");

class PictureDecoding : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        ASSERT_TRUE(QDir(folder_.path()).mkpath(QStringLiteral("Images")));
        for (const Fixture& f : kFixtures) {
            if (!f.bytes)
                continue;
            QFile file(folder_.filePath(QString::fromLatin1(f.file)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(f.bytes());
        }
        root_ = ql::assetRoot();
        ql::setAssetRoot(folder_.path());
        ql::forgetLoadedPictures();
        passedOn().clear();
        before_ = qInstallMessageHandler(recordingHandler);
    }
    void TearDown() override
    {
        qInstallMessageHandler(before_);
        ql::setAssetRoot(root_);
        ql::forgetLoadedPictures();
    }

    QTemporaryDir folder_;
    QString root_;
    QtMessageHandler before_ = nullptr;
};

TEST_F(PictureDecoding, AWholePictureIsShownAndADamagedFileIsNamedOnce)
{
    const QImage whole = QImage::fromData(wholeJpeg()).convertToFormat(QImage::Format_RGB32);
    for (const Fixture& f : kFixtures) {
        SCOPED_TRACE(f.name);
        const QString file = QString::fromLatin1(f.file);
        const QString said = stderrDuring([&] {
            for (int i = 0; i < 3; ++i) {
                for (const ql::Picture& picture : {ql::LoadPicture(file), ql::DecodePicture(file)}) {
                    EXPECT_EQ(!picture.isEmpty(), f.shown);
                    if (picture.isEmpty() || !file.endsWith(QLatin1String(".jpg")))
                        continue;
                    EXPECT_EQ(picture.pixmap().toImage().convertToFormat(QImage::Format_RGB32), whole)
                        << "the picture shown is the whole one";
                }
                EXPECT_EQ(installedHandler(), &recordingHandler) << "the handler from before the read is back";
            }
        });
        const QStringList lines = said.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        if (!f.named) {
            EXPECT_EQ(said, "") << "nothing is said of it";
        } else if (lines.size() != 1) {
            ADD_FAILURE() << "named once, nothing else said:\n" << said.toStdString();
        } else {
            EXPECT_TRUE(lines[0].endsWith(QLatin1Char(' ') + file)) << lines[0].toStdString();
            EXPECT_TRUE(lines[0].contains(QLatin1String(f.named), Qt::CaseInsensitive)) << lines[0].toStdString();
        }
        EXPECT_EQ(passedOn().join(kApart), "") << "the decoder's words reach no other handler";
    }
}

// The decoder's words are kept for the read; any other message goes on to the handler from
// before; that handler is back however the read ends.
TEST_F(PictureDecoding, OnlyTheDecodersWordsAreTakenAndTheHandlerIsPutBack)
{
    {
        ql::DecoderWords words;
        qCWarning(jpegDecoder, "Corrupt JPEG data: 2 extraneous bytes before marker 0xd9");
        qWarning("a warning of the program's own");
        EXPECT_EQ(words.said().join(kApart), "Corrupt JPEG data: 2 extraneous bytes before marker 0xd9");
        EXPECT_FALSE(words.ranOut());
        qCWarning(jpegDecoder, "Corrupt JPEG data: premature end of data segment");
        EXPECT_TRUE(words.ranOut());
    }
    EXPECT_EQ(passedOn().join(kApart), "a warning of the program's own");
    EXPECT_EQ(installedHandler(), &recordingHandler);

    EXPECT_THROW(
        {
            ql::DecoderWords words;
            throw std::runtime_error("the read failed");
        },
        std::runtime_error);
    EXPECT_EQ(installedHandler(), &recordingHandler) << "put back when the read throws";
}

// A handler installed during a read that passes messages on to the one it replaced.
QtMessageHandler replaced = nullptr;
void passingOnHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    passedOn().append(QStringLiteral("passed through: ") + message);
    replaced(type, context, message);
}

// A read that starts while another is under way keeps its own words, and so does the outer
// one; what is not a decoder's goes on to the handler from before, also through a handler
// installed in between that passes messages back. (Qt itself prints, unhandled, what is said
// while a handler runs, so no read started from a handler can keep its words.)
TEST_F(PictureDecoding, OneReadInsideAnotherKeepsEachOnesWords)
{
    QStringList outerWords, innerWords;
    const QString said = stderrDuring([&] {
        ql::DecoderWords outer;
        qCWarning(jpegDecoder, "outer words");
        EXPECT_FALSE(ql::LoadPicture(QStringLiteral("Images/stray.jpg")).isEmpty());
        replaced = qInstallMessageHandler(passingOnHandler);
        {
            ql::DecoderWords inner;
            qCWarning(jpegDecoder, "inner words");
            qWarning("from the inner read");
            EXPECT_TRUE(ql::DecodePicture(QStringLiteral("Images/cut.jpg")).isEmpty());
            innerWords = inner.said();
        }
        EXPECT_EQ(qInstallMessageHandler(replaced), &passingOnHandler);
        qWarning("from the outer read");
        qCWarning(jpegDecoder, "more outer words");
        outerWords = outer.said();
    });
    EXPECT_EQ(innerWords.join(kApart), "inner words");
    EXPECT_EQ(outerWords.join(kApart), "outer words | more outer words");
    EXPECT_EQ(passedOn().join(kApart), "passed through: from the inner read | from the inner read | from the outer read");
    EXPECT_EQ(installedHandler(), &recordingHandler);
    const QStringList lines = said.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << said.toStdString();
    EXPECT_TRUE(lines[0].contains(QLatin1String("extraneous bytes")) && lines[0].endsWith(QLatin1String(" Images/stray.jpg")))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[1].contains(QLatin1String("premature end")) && lines[1].endsWith(QLatin1String(" Images/cut.jpg")))
        << lines[1].toStdString();
}

} // namespace
