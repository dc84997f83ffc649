// The windowless controls: label, image, shape and line. Their container paints them.
#pragma once

#include "control.h"
#include "fonts.h"
#include "picture.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QRectF>

namespace ql {

enum class Alignment { Left, Right, Center };

class Label : public Control {
public:
    Label(QString name, int16_t index) : Control(Kind::Label, std::move(name), index) {}

    const QString& Caption() const { return caption_; }
    void setCaption(const QString& text);
    QColor ForeColor() const { return fore_; }
    void setForeColor(const QColor& c);
    QColor BackColor() const { return back_; }
    void setBackColor(const QColor& c);
    // 0 transparent, 1 opaque.
    int BackStyle() const { return backStyle_; }
    void setBackStyle(int style);
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment a);
    int BorderStyle() const { return border_; }
    void setBorderStyle(int border);
    bool AutoSize() const { return autoSize_; }
    void setAutoSize(bool on);

    const FontSpec& font() const { return fontSpec_; }
    void setFont(const FontSpec& spec);
    float FontSize() const { return fontSpec_.size; }
    void setFontSize(float points);
    bool FontBold() const { return fontSpec_.bold; }
    void setFontBold(bool bold);

    void paint(QPainter& p) const override;
    // The part of the container paint() draws in: the box, widened by the hair a line may overflow it.
    QRect drawnArea() const;
    // These two exist for the course-wide text check (tests/text_layout_test.cpp) only.
    // The caption alone (no background, no border), drawn whole even where paint() cuts it
    // at the box: comparing the two shows text that the pupil would see cut off.
    void paintWholeCaption(QPainter& p) const;
    // The rectangle of each line of the caption as laid out in the box, in the container's pixels.
    QList<QRectF> captionLines() const;
    // The box, widened by the few pixels a line may overflow it: everything paint() may touch.
    QRect paintRect() const override;
    void copyLookFrom(const Label& other);

private:
    void fitToCaption();
    void drawCaption(QPainter& p, QRect inner) const;

    QString caption_;
    QColor fore_ = Qt::black;
    QColor back_ = Qt::white;
    int backStyle_ = 0;
    Alignment alignment_ = Alignment::Left;
    int border_ = 0;
    bool autoSize_ = false;
    FontSpec fontSpec_;
    QFont font_ = makeFont(fontSpec_);
};

class Image : public Control {
public:
    Image(QString name, int16_t index) : Control(Kind::Image, std::move(name), index) {}

    const Picture& picture() const { return picture_; }
    void setPicture(const Picture& p);
    bool Stretch() const { return stretch_; }
    void setStretch(bool on);
    // The box takes the size of each picture it is given.
    bool AutoSize() const { return autoSize_; }
    void setAutoSize(bool on);

    void paint(QPainter& p) const override;
    void copyLookFrom(const Image& other);

private:
    Picture picture_;
    bool stretch_ = false;
    bool autoSize_ = false;
    mutable QPixmap scaled_; // the picture scaled to the box, made on first paint
};

enum class ShapeKind { Rectangle, Square, Oval, Circle, RoundedRectangle, RoundedSquare };

class Shape : public Control {
public:
    Shape(QString name, int16_t index) : Control(Kind::Shape, std::move(name), index) {}

    ShapeKind shape() const { return shape_; }
    void setShape(ShapeKind s);
    QColor BackColor() const { return back_; }
    void setBackColor(const QColor& c);
    // 1: filled with BackColor; 0: transparent inside.
    int BackStyle() const { return backStyle_; }
    void setBackStyle(int style);
    QColor BorderColor() const { return border_; }
    void setBorderColor(const QColor& c);
    int BorderWidth() const { return borderWidth_; }
    void setBorderWidth(int w);
    // 0: no outline; 1: solid.
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int s);

    void paint(QPainter& p) const override;
    void copyLookFrom(const Shape& other);

protected:
    QRect paintRect() const override { return pixelRect().adjusted(-4, -4, 4, 4); }

private:
    // Draws the shape in its look in `box`, in the painter's own coordinates.
    void draw(QPainter& p, QRectF box) const;

    ShapeKind shape_ = ShapeKind::Rectangle;
    QColor back_ = Qt::white;
    int backStyle_ = 0;
    QColor border_ = Qt::black;
    int borderWidth_ = 1;
    int borderStyle_ = 1;
};

class Line : public Control {
public:
    Line(QString name, int16_t index) : Control(Kind::Line, std::move(name), index) {}

    Twips X1() const { return x1_; }
    Twips Y1() const { return y1_; }
    Twips X2() const { return x2_; }
    Twips Y2() const { return y2_; }
    void setEnds(Twips x1, Twips y1, Twips x2, Twips y2);
    void setX1(Twips v) { setEnds(v, y1_, x2_, y2_); }
    void setY1(Twips v) { setEnds(x1_, v, x2_, y2_); }
    void setX2(Twips v) { setEnds(x1_, y1_, v, y2_); }
    void setY2(Twips v) { setEnds(x1_, y1_, x2_, v); }
    QColor BorderColor() const { return color_; }
    void setBorderColor(const QColor& c);
    int BorderWidth() const { return width_px_; }
    void setBorderWidth(int w);

    bool contains(QPointF) const override { return false; }
    void paint(QPainter& p) const override;
    void copyLookFrom(const Line& other);

protected:
    QRect paintRect() const override;

private:
    Twips x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    QColor color_ = Qt::black;
    int width_px_ = 1;
};

} // namespace ql
