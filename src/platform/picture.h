// Pictures loaded from files beside the program: JPEG, BMP, ICO and CUR.
#pragma once

#include <QCursor>
#include <QPixmap>
#include <QString>
#include <memory>

namespace ql {

// A picture as a control holds it. Copying shares the decoded picture. The empty picture
// (LoadPicture("")) clears an image, an icon or a pointer. A picture whose file is missing
// or unreadable shows nothing, like the empty one, but remembers the path it was asked for.
class Picture {
public:
    Picture() = default;

    bool isEmpty() const { return !data_ || data_->pixmap.isNull(); }
    QString path() const { return data_ ? data_->path : QString(); }
    const QPixmap& pixmap() const;
    QSize size() const { return isEmpty() ? QSize() : data_->pixmap.size(); }
    // Hot spot of a .cur file (read from its header); (0, 0) otherwise.
    QPoint hotSpot() const { return data_ ? data_->hotSpot : QPoint(); }

    // The pointer this picture gives as a window's MouseIcon: the picture with its hot spot,
    // the arrow for the empty picture, and the system's hand or busy pointer when the file
    // is missing.
    QCursor cursor() const;

    bool operator==(const Picture& o) const { return data_ == o.data_; }

private:
    struct Data {
        QString path;
        QPixmap pixmap;
        QPoint hotSpot;
        QString damage; // what is wrong with the file: the decoder's words, or "cut short"
    };
    std::shared_ptr<const Data> data_;
    static std::shared_ptr<const Data> decode(const QString& relativePath);
    friend Picture LoadPicture(const QString&);
    friend Picture DecodePicture(const QString&);
};

// Loads (once; later calls share the decoded picture) the file at a path relative to the
// asset root, "" giving the empty picture. Never fails: a file missing, unreadable, cut short
// or whose data runs out before its picture ends gives a picture that shows nothing. Such a
// file, and one its decoder gives whole but warns of (stray bytes before a marker, say), is
// named once on stderr with the decoder's own words; the whole one is shown.
Picture LoadPicture(const QString& relativePath);

// Decodes the file afresh and keeps nothing: the picture lives only as long as its holders.
// For animation frames shown once each, so that a long loop does not keep every frame
// decoded. Files are shown and named as by LoadPicture; one found to show nothing is not read
// again.
Picture DecodePicture(const QString& relativePath);

// Forgets every decoded picture and every file already named, as at start: the next load
// reads the file again (for tests that change the files beside the program).
void forgetLoadedPictures();

// Hot spot of a Windows cursor file, from its header (Qt does not read it).
QPoint readCursorHotSpot(const QString& filePath);

} // namespace ql
