// Lays every generated picture on one PNG, at its own size, with a strip of
// each animation and the pictures that pages write over shown with those
// letters, lines and markers in place.
//
//   quillon-contact-sheet <manifest.json> <asset dir> <sheet.png>

#include "manifest.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QMap>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace {

// Reads the manifest, loads every asset that is not a doc from the asset directory, and sorts the
// pictures into three groups: stills at their own size, second copies of stills that have page
// marks with those marks drawn on, and animation frames shrunk to 150 px and grouped by folder.
// flow lays out one group in wrapped rows. main runs it first with no painter to measure the
// sheet's height, then again to paint, so both passes must see the same tiles in the same order.
// The exit code is 2 for wrong arguments and 1 for a bad manifest, an unreadable picture or a
// failed save.
constexpr int sheetWidth = 1700;
// Used as the side margins, the space between tiles and the space under each caption.
constexpr int gap = 14;
// Room kept under every row for the captions; flow adds it to each row's height.
constexpr int captionHeight = 16;

// The pixel size fixes the text height in sheet pixels, so the captions and the page letters match
// the pictures' own pixels.
QFont captionFont(int pixels, bool bold = false)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// What a page puts over a picture, in pixels from the picture's corner.
struct Overlay {
    enum Kind { Text, Line, Circle, Box } kind;
    // Line corners are stored as given and not normalised, so a box may be inverted: line(156, 24,
    // 156, -32) has a negative height.
    QRectF box;        // text box, circle box, or the line from topLeft to bottomRight
    QString text;
    QColor colour;
    int pixels = 0;    // text size
};

// Keys must match the manifest's asset.path exactly, since main looks them up by that path.
// Coordinates are relative to the picture and may fall outside it, so marks can spill onto the
// sheet around it.
QMap<QString, QList<Overlay>> overlays()
{
    const QColor black(Qt::black), yellow(255, 255, 0), blue(0, 0, 255), white(Qt::white);
    // The px value becomes the pixel size of a bold font. drawOverlay centres the text across the
    // box and starts it at the box's top.
    auto letter = [](double l, double t, double w, double h, const char *s, QColor c, int px) {
        return Overlay{Overlay::Text, QRectF(l, t, w, h), QString::fromLatin1(s), c, px};
    };
    auto line = [](double x1, double y1, double x2, double y2, QColor c) {
        return Overlay{Overlay::Line, QRectF(QPointF(x1, y1), QPointF(x2, y2)), {}, c, 0};
    };
    return {
        // Page 22: picture at (304, 424) px; letters "O", "H", "H".
        {QStringLiteral("Images/H2O.jpg"),
         {letter(176, 24, 51, 79, "O", black, 48), letter(64, 120, 54, 51, "H", black, 48),
          letter(296, 120, 54, 75, "H", black, 48)}},
        // Page 33: "O" on the atom and on both atoms of the molecule (27.75 pt).
        {QStringLiteral("Images/Oatom.jpg"), {letter(10, 12, 59, 55, "O", yellow, 37)}},
        {QStringLiteral("Images/O22.jpg"), {letter(8, 12, 59, 55, "O", yellow, 37), letter(104, 12, 59, 55, "O", yellow, 37)}},
        // Page 3: the white marker circle on the coal, and the lines leaving it.
        {QStringLiteral("Images/coal.jpg"),
         {Overlay{Overlay::Circle, QRectF(184, 176, 9, 9), {}, white, 0}, line(188, 176, 324, 0, blue),
          line(188, 184, 324, 242, blue)}},
        // Page 25: the pointer lines end inside the picture.
        {QStringLiteral("Images/air2.jpg"),
         {line(156, 24, 156, -32, black), line(324, 80, 324, 24, black), line(64, 92, -40, 92, black),
          line(344, 240, 408, 304, black), line(104, 216, 8, 312, black)}},
        // The card's number, white, on the back of every card.
        {QStringLiteral("Images/pairs3.jpg"), {letter(0, 97, 89, 20, "17", white, 16)}},
        // The chapter title lies over the glass.
        {QStringLiteral("Images/glass2.jpg"), {letter(46, 5, 244, 29, "Atomic Structure", black, 24)}},
        // The dial's symbol, black, over both buttons.
        {QStringLiteral("Images/dial3.jpg"), {letter(0, 8, 70, 73, "Na", black, 45)}},
        {QStringLiteral("Images/dial4.jpg"), {letter(0, 8, 70, 73, "Ca", black, 45)}},
    };
}

// The translation makes the overlay coordinates relative to the picture. save and restore stop the
// translation, antialiasing, pen and brush from reaching the caption that flow draws next.
void drawOverlay(QPainter &painter, QPoint at, const QList<Overlay> &items)
{
    painter.save();
    painter.translate(at);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Overlay &item : items) {
        switch (item.kind) {
        case Overlay::Text:
            painter.setFont(captionFont(item.pixels, true));
            painter.setPen(item.colour);
            painter.drawText(item.box, Qt::AlignHCenter | Qt::AlignTop, item.text);
            break;
        case Overlay::Line:
            painter.setPen(QPen(item.colour, 2));
            painter.drawLine(item.box.topLeft(), item.box.bottomRight());
            break;
        case Overlay::Circle:
            // Lines and circles are stroked 2 px wide, and circles are left unfilled so the
            // picture shows through.
            painter.setPen(QPen(item.colour, 2));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(item.box);
            break;
        case Overlay::Box:
            break;
        }
    }
    painter.restore();
}

struct Tile {
    QImage image;
    QString caption;
    QList<Overlay> overlay;
};

// Places tiles left to right, wrapping; returns the height used.
int flow(QPainter *painter, const QList<Tile> &tiles, int top)
{
    int x = gap, y = top, rowHeight = 0;
    for (const Tile &tile : tiles) {
        // A tile narrower than 90 px still takes 90 px across, so its caption has room. The image
        // itself is drawn at its real width.
        const int width = qMax(tile.image.width(), 90);
        // Wraps when the tile would cross the right margin: at x = 1500 a 200 px tile ends at
        // 1700, which is more than 1686, so it starts a new row.
        if (x + width > sheetWidth - gap) {
            x = gap;
            // The next row starts under the tallest image of this row, its caption and a gap.
            y += rowHeight + captionHeight + gap;
            rowHeight = 0;
        }
        // With a null painter only positions are worked out; main uses this to size the sheet.
        if (painter) {
            painter->drawImage(x, y, tile.image);
            if (!tile.overlay.isEmpty())
                drawOverlay(*painter, QPoint(x, y), tile.overlay);
            painter->setFont(captionFont(11));
            painter->setPen(Qt::black);
            painter->drawText(QRect(x, y + tile.image.height() + 1, width + gap, captionHeight),
                              Qt::AlignLeft | Qt::AlignTop, tile.caption);
        }
        x += width + gap;
        rowHeight = qMax(rowHeight, tile.image.height());
    }
    // The height is measured from top and includes the last row's caption and gap, so an empty
    // list still returns 30.
    return y + rowHeight + captionHeight + gap - top;
}

QImage load(const QDir &dir, const QString &path)
{
    // A failed read gives a null image, which main counts as missing.
    QImageReader reader(dir.filePath(path));
    return reader.read();
}

} // namespace

int main(int argc, char **argv)
{
    // This must be set before QGuiApplication is built, so the tool runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: %s manifest.json asset-dir sheet.png\n", argv[0]);
        return 2;
    }
    QList<assetkit::Asset> assets;
    try {
        assets = assetkit::readManifest(args.at(1));
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    const QDir dir(args.at(2));
    const auto placed = overlays();

    QList<Tile> stills, checks;
    QMap<QString, QList<Tile>> strips;   // by animation folder
    int missing = 0;
    for (const assetkit::Asset &asset : assets) {
        // Doc assets are skipped and are not counted as missing.
        if (asset.kind == QLatin1String("doc"))
            continue;
        const QImage image = load(dir, asset.path);
        if (image.isNull()) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(asset.path));
            ++missing;
            continue;
        }
        const QString name = QFileInfo(asset.path).fileName();
        // A frame of 0 or more marks an animation frame. Frames are grouped by the folder part of
        // their path.
        if (asset.frame >= 0) {
            const QString folder = QFileInfo(asset.path).path();
            // The longer side becomes 150 px: 400x300 gives a scale of 0.375, so the frame becomes
            // 150x113.
            const double scale = 150.0 / qMax(image.width(), image.height());
            strips[folder].append({image.scaled(image.size() * scale, Qt::KeepAspectRatio, Qt::SmoothTransformation),
                                   QString::number(asset.frame), {}});
            continue;
        }
        stills.append({image, QStringLiteral("%1 %2x%3").arg(name).arg(image.width()).arg(image.height()), {}});
        // A picture with page marks appears twice, plain among the stills and marked among the
        // checks.
        if (placed.contains(asset.path))
            checks.append({image, name + QStringLiteral(" + page overlay"), placed.value(asset.path)});
    }

    // Taller pictures first, so the rows pack.
    std::stable_sort(stills.begin(), stills.end(),
                     [](const Tile &a, const Tile &b) { return a.image.height() > b.image.height(); });

    const int headerHeight = 34;
    // Measuring pass: each section is one heading plus what flow reports. This must follow the
    // same order as the painting below.
    int height = headerHeight + flow(nullptr, stills, 0) + headerHeight + flow(nullptr, checks, 0);
    // QMap iterates in key order, the same order as the painting loop, so the measured heights
    // line up with the painted sections.
    for (const QList<Tile> &strip : std::as_const(strips))
        height += headerHeight + flow(nullptr, strip, 0);

    QImage sheet(sheetWidth, height, QImage::Format_RGB32);
    sheet.fill(QColor(176, 176, 184));
    QPainter painter(&sheet);
    int y = 0;
    // Draws at the current y and moves y past the heading; each flow call then adds the height it
    // used.
    auto heading = [&](const QString &text) {
        painter.setFont(captionFont(20, true));
        painter.setPen(QColor(20, 30, 110));
        painter.drawText(QRect(gap, y, sheetWidth, headerHeight), Qt::AlignVCenter, text);
        y += headerHeight;
    };
    heading(QStringLiteral("Pictures, cursors and icons at their own size"));
    y += flow(&painter, stills, y);
    heading(QStringLiteral("With what the pages write over them"));
    y += flow(&painter, checks, y);
    for (auto it = strips.cbegin(); it != strips.cend(); ++it) {
        heading(QStringLiteral("Animation %1/ (%2 frames)").arg(it.key()).arg(it.value().size()));
        y += flow(&painter, it.value(), y);
    }
    painter.end();
    // The format comes from the file's extension.
    if (!sheet.save(args.at(3))) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(args.at(3)));
        return 1;
    }
    // The sheet is still written when pictures are missing, but the exit code reports them.
    return missing == 0 ? 0 : 1;
}
