#include "windowless.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <QtMath>
#include <cmath>

namespace ql {

namespace {

// A face's widths can differ by a pixel here and there from those a box was laid out for; a
// line that overflows its box by no more than this still stays on one line.
qreal wrapSlack(qreal width) { return std::max<qreal>(3, width * 0.01); }

// Lays the caption out: top-aligned, no inset, wrapped at
// word boundaries inside the width, explicit line breaks kept, runs of blanks kept.
// Calls draw(line, x) for each line, with x relative to the box's left edge.
template <class Draw>
qreal layoutCaption(const QString& caption, const QFont& font, qreal width, Alignment align, bool wrap, Draw draw)
{
    const QFontMetricsF fm(font);
    const qreal lineHeight = fm.ascent() + fm.descent();
    qreal y = 0;
    const QStringList paragraphs = caption.split(QLatin1Char('\n'));
    for (QString para : paragraphs) {
        if (para.endsWith(QLatin1Char('\r')))
            para.chop(1);
        QTextLayout layout(para, font);
        QTextOption opt;
        opt.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::NoWrap);
        layout.setTextOption(opt);
        layout.setCacheEnabled(true);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(wrap ? width + wrapSlack(width) : 1e6);
            line.setPosition(QPointF(0, y));
            // Centre and right alignment ignore the blanks a wrapped line ends with.
            qreal used = line.naturalTextWidth();
            if (line.textStart() + line.textLength() < para.size()) {
                QString text = para.mid(line.textStart(), line.textLength());
                int trailing = 0;
                while (trailing < text.size() && text[text.size() - 1 - trailing] == QLatin1Char(' '))
                    ++trailing;
                if (trailing)
                    used = fm.horizontalAdvance(text.left(text.size() - trailing));
            }
            qreal x = 0;
            if (align == Alignment::Center)
                x = (width - used) / 2;
            else if (align == Alignment::Right)
                x = width - used;
            y += lineHeight;
            draw(layout, line, x);
        }
        layout.endLayout();
        if (para.isEmpty())
            y += lineHeight;
    }
    return y;
}

} // namespace

void Label::setCaption(const QString& text)
{
    // Captions in the Symbol font are kept as the characters they draw.
    const QString shown = isSymbolFont(fontSpec_.name) ? symbolToUnicode(text) : text;
    if (shown == caption_)
        return;
    caption_ = shown;
    if (autoSize_)
        fitToCaption();
    repaint();
}

void Label::setForeColor(const QColor& c) { setLook(fore_, c); }

void Label::setBackColor(const QColor& c) { setLook(back_, c); }

void Label::setBackStyle(int style) { setLook(backStyle_, style); }

void Label::setAlignment(Alignment a) { setLook(alignment_, a); }

void Label::setBorderStyle(int border) { setLook(border_, border); }

void Label::setAutoSize(bool on)
{
    autoSize_ = on;
    if (on)
        fitToCaption();
}

void Label::setFont(const FontSpec& spec)
{
    fontSpec_ = spec;
    font_ = makeFont(spec);
    if (autoSize_)
        fitToCaption();
    repaint();
}

void Label::setFontSize(float points)
{
    FontSpec s = fontSpec_;
    s.size = points;
    setFont(s);
}

void Label::setFontBold(bool bold)
{
    FontSpec s = fontSpec_;
    s.bold = bold;
    setFont(s);
}

void Label::copyLookFrom(const Label& o)
{
    caption_ = o.caption_;
    fore_ = o.fore_;
    back_ = o.back_;
    backStyle_ = o.backStyle_;
    alignment_ = o.alignment_;
    border_ = o.border_;
    autoSize_ = o.autoSize_;
    fontSpec_ = o.fontSpec_;
    font_ = o.font_;
}

void Label::fitToCaption()
{
    const QFontMetricsF fm(font_);
    qreal widest = 0;
    for (const QString& line : caption_.split(QLatin1Char('\n')))
        widest = std::max(widest, fm.horizontalAdvance(line));
    const qreal height = layoutCaption(caption_, font_, widest + 1, Alignment::Left, false,
                                       [](QTextLayout&, QTextLine&, qreal) {});
    const float border = border_ ? 2 : 0;
    setBox(left_, top_, toTwips(std::ceil(widest) + border), toTwips(std::ceil(height) + border));
}

QRect Label::paintRect() const
{
    const QRect r = pixelRect();
    const int slack = qCeil(wrapSlack(r.width()));
    return r.adjusted(-slack, 0, slack, 0);
}

QRect Label::drawnArea() const
{
    // A line that overflows its box by a hair (see wrapSlack) is drawn whole; a word too wide
    // for its box by more is cut at the box, so nothing lands where the window shows nothing.
    const QRect r = pixelRect();
    const int slack = qCeil(wrapSlack(r.width()));
    qreal widest = 0;
    layoutCaption(caption_, font_, r.width() - (border_ ? 2 : 0), alignment_, true,
                  [&](QTextLayout&, QTextLine& line, qreal) { widest = std::max(widest, line.naturalTextWidth()); });
    const bool hairOnly = widest <= r.width() - (border_ ? 2 : 0) + slack;
    const int left = hairOnly && alignment_ != Alignment::Left ? slack : 0;
    const int right = hairOnly && alignment_ != Alignment::Right ? slack : 0;
    return r.adjusted(-left, 0, right, 0);
}

void Label::paint(QPainter& p) const
{
    const QRect r = pixelRect();
    if (r.isEmpty())
        return;
    p.save();
    p.setClipRect(drawnArea());
    if (backStyle_ == 1)
        p.fillRect(r, back_);
    QRect inner = r;
    if (border_) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(0, 0, -1, -1));
        inner = r.adjusted(1, 1, -1, -1);
    }
    drawCaption(p, inner);
    p.restore();
}

void Label::drawCaption(QPainter& p, QRect inner) const
{
    p.setPen(enabled_ ? fore_ : QColor(128, 128, 128));
    p.setFont(font_);
    layoutCaption(caption_, font_, inner.width(), alignment_, true, [&](QTextLayout&, QTextLine& line, qreal x) {
        line.draw(&p, QPointF(inner.left() + x, inner.top()));
    });
}

void Label::paintWholeCaption(QPainter& p) const
{
    const QRect r = pixelRect();
    p.save();
    drawCaption(p, border_ ? r.adjusted(1, 1, -1, -1) : r);
    p.restore();
}

QList<QRectF> Label::captionLines() const
{
    const QRect r = pixelRect();
    const QRect inner = border_ ? r.adjusted(1, 1, -1, -1) : r;
    QList<QRectF> lines;
    layoutCaption(caption_, font_, inner.width(), alignment_, true, [&](QTextLayout&, QTextLine& line, qreal x) {
        lines.append(QRectF(inner.left() + x, inner.top() + line.y(), line.naturalTextWidth(), line.height()));
    });
    return lines;
}

} // namespace ql
