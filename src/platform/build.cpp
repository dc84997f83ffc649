// Creating a window's controls from its content.
#include "color.h"
#include "content.h"
#include "form.h"
#include "formwindow.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QScreen>
#include <QAbstractButton>
#include <array>

namespace ql {

// Every key absent from o keeps base's value, so a control's font object overrides only what it
// names on top of the window's font.
FontSpec parseFont(const QJsonObject& o, const FontSpec& base)
{
    FontSpec f = base;
    f.name = o.value(QLatin1String("name")).toString(f.name);
    f.size = static_cast<float>(o.value(QLatin1String("size")).toDouble(f.size));
    f.bold = o.value(QLatin1String("bold")).toBool(f.bold);
    f.italic = o.value(QLatin1String("italic")).toBool(f.italic);
    f.underline = o.value(QLatin1String("underline")).toBool(f.underline);
    return f;
}

namespace {

// Reads the properties of one control spec, naming the control in any error.
struct Props {
    const ControlSpec& spec;
    const FontSpec& windowFont;

    bool has(const char* key) const { return spec.props.contains(QLatin1String(key)); }
    QJsonValue value(const char* key) const { return spec.props.value(QLatin1String(key)); }
    QString string(const char* key, const QString& def = {}) const { return value(key).toString(def); }
    bool boolean(const char* key, bool def) const { return value(key).toBool(def); }
    int integer(const char* key, int def) const { return value(key).toInt(def); }
    // An absent key gives def. A colour that does not parse is rethrown with the control's place
    // and the key in front of the parser's message.
    QColor color(const char* key, const QColor& def) const
    {
        if (!has(key))
            return def;
        try {
            return parseColor(value(key).toString());
        } catch (const ContentError& e) {
            throw ContentError(QStringLiteral("%1: %2: %3").arg(spec.where(), QLatin1String(key), QString::fromUtf8(e.what())));
        }
    }
    FontSpec font() const { return parseFont(value("font").toObject(), windowFont); }
    // Indexes four entries without checking the size: parseWindowContent's key rules have already
    // refused a box or line that is not four numbers.
    std::array<float, 4> four(const char* key) const
    {
        const QJsonArray a = value(key).toArray();
        return {float(a[0].toDouble()), float(a[1].toDouble()), float(a[2].toDouble()), float(a[3].toDouble())};
    }
    // An absent key means left; any other text throws, naming the control.
    Alignment alignment() const
    {
        const QString a = string("alignment", QStringLiteral("left"));
        if (a == QLatin1String("center"))
            return Alignment::Center;
        if (a == QLatin1String("right"))
            return Alignment::Right;
        if (a == QLatin1String("left"))
            return Alignment::Left;
        throw ContentError(spec.where() + QStringLiteral(": alignment must be left, right or center"));
    }
    // An absent key means rectangle; a name missing from the table throws rather than falling back
    // to a default.
    ShapeKind shape() const
    {
        static const QHash<QString, ShapeKind> kinds = {
            {QStringLiteral("rectangle"), ShapeKind::Rectangle}, {QStringLiteral("square"), ShapeKind::Square},
            {QStringLiteral("oval"), ShapeKind::Oval},           {QStringLiteral("circle"), ShapeKind::Circle},
            {QStringLiteral("roundedRectangle"), ShapeKind::RoundedRectangle},
            {QStringLiteral("roundedSquare"), ShapeKind::RoundedSquare}};
        const QString s = string("shape", QStringLiteral("rectangle"));
        if (!kinds.contains(s))
            throw ContentError(spec.where() + QStringLiteral(": unknown shape \"") + s + QLatin1Char('"'));
        return kinds.value(s);
    }
};

// Creates one control of the spec's kind and sets its look from the props, using the defaults
// written here where a key is absent. For example, a label is black on white with no border, and a
// button is black on grey 192. The box, auto-size, enabled and visible settings are applied after
// the switch, shared by all kinds.
std::unique_ptr<Control> makeControl(Form& form, const ControlSpec& spec, ControlHost& host, FormWindow& window,
                                     const FontSpec& windowFont, int16_t index)
{
    const Props p{spec, windowFont};
    std::unique_ptr<Control> made;
    switch (spec.kind) {
    case Kind::Label: {
        auto c = std::make_unique<Label>(spec.name, index);
        c->setFont(p.font());
        c->setForeColor(p.color("foreColor", Qt::black));
        c->setBackColor(p.color("backColor", Qt::white));
        c->setBackStyle(p.integer("backStyle", 0));
        c->setAlignment(p.alignment());
        c->setBorderStyle(p.integer("border", 0));
        c->setCaption(p.string("caption"));
        made = std::move(c);
        break;
    }
    case Kind::Image: {
        auto c = std::make_unique<Image>(spec.name, index);
        c->setStretch(p.boolean("stretch", false));
        c->setPicture(LoadPicture(p.string("picture")));
        made = std::move(c);
        break;
    }
    case Kind::Shape: {
        auto c = std::make_unique<Shape>(spec.name, index);
        c->setShape(p.shape());
        c->setBackStyle(p.integer("backStyle", 0));
        c->setBackColor(p.color("backColor", Qt::white));
        c->setBorderColor(p.color("borderColor", Qt::black));
        c->setBorderWidth(p.integer("borderWidth", 1));
        c->setBorderStyle(p.integer("borderStyle", 1));
        made = std::move(c);
        break;
    }
    case Kind::Line: {
        auto c = std::make_unique<Line>(spec.name, index);
        const auto e = p.four("line");
        c->setEnds(e[0], e[1], e[2], e[3]);
        c->setBorderColor(p.color("borderColor", Qt::black));
        c->setBorderWidth(p.integer("borderWidth", 1));
        made = std::move(c);
        break;
    }
    case Kind::Timer: {
        // The timer gets the window as parent, while buttons, frames and picture boxes get the
        // host they sit in.
        auto c = std::make_unique<Timer>(spec.name, index, &window);
        c->setInterval(p.integer("interval", 0));
        made = std::move(c);
        break;
    }
    case Kind::CheckBox:
    case Kind::OptionButton:
    case Kind::CommandButton: {
        std::unique_ptr<ButtonControl> c;
        if (spec.kind == Kind::CheckBox)
            c = std::make_unique<CheckBox>(spec.name, index, &host);
        else if (spec.kind == Kind::OptionButton)
            c = std::make_unique<OptionButton>(spec.name, index, &host);
        else
            c = std::make_unique<CommandButton>(spec.name, index, &host);
        c->setCaption(p.string("caption"));
        c->setFont(p.font());
        c->setBackColor(p.color("backColor", QColor(192, 192, 192)));
        c->setForeColor(p.color("foreColor", Qt::black));
        made = std::move(c);
        break;
    }
    // A frame's back colour goes to its container and defaults to the window's own, so by default
    // a frame blends into the page.
    case Kind::Frame: {
        auto c = std::make_unique<Frame>(&form, spec.name, index, &host);
        c->setCaption(p.string("caption"));
        c->setFont(p.font());
        c->setForeColor(p.color("foreColor", Qt::black));
        c->container()->setBackColor(p.color("backColor", window.backColor()));
        made = std::move(c);
        break;
    }
    case Kind::PictureBox: {
        auto c = std::make_unique<PictureBox>(&form, spec.name, index, &host);
        c->setBackColor(p.color("backColor", QColor(192, 192, 192)));
        c->setBorderStyle(p.integer("border", 1));
        c->setPicture(LoadPicture(p.string("picture")));
        made = std::move(c);
        break;
    }
    }
    // Timers have no box, and lines are placed by their ends, so these two kinds have no box to
    // read.
    if (spec.kind != Kind::Timer && spec.kind != Kind::Line) {
        const auto b = p.four("box");
        made->setBox(b[0], b[1], b[2], b[3]);
    }
    // Auto-size is turned on only after the box has been set.
    if (spec.kind == Kind::Label && p.boolean("autoSize", false))
        static_cast<Label*>(made.get())->setAutoSize(true);
    if (spec.kind == Kind::Image && p.boolean("autoSize", false))
        static_cast<Image*>(made.get())->setAutoSize(true);
    // Timers start disabled unless their content says "enabled": true; every other kind starts
    // enabled. buildWindow later starts the enabled timers.
    made->setEnabled(p.boolean("enabled", spec.kind != Kind::Timer));
    made->setVisible(p.boolean("visible", true));
    return made;
}

// Values a check box or option button starts with; set after the form is wired so that no
// Click is raised for them.
void applyStartValue(Control& c, const ControlSpec& spec)
{
    // A check box's value is a whole 0 or 1 and an option button's is a boolean, as the key rules
    // of content.cpp set. Only the check box is set with its widget's signals blocked.
    if (auto* cb = dynamic_cast<CheckBox*>(&c); cb && spec.props.value(QLatin1String("value")).toInt(0)) {
        const QSignalBlocker block(cb->widget());
        static_cast<QAbstractButton*>(cb->widget())->setChecked(true);
    }
    if (auto* ob = dynamic_cast<OptionButton*>(&c); ob && spec.props.value(QLatin1String("value")).toBool(false))
        static_cast<QAbstractButton*>(ob->widget())->setChecked(true);
}

// Only frames and picture boxes hold child controls. Any other kind gives null, so buildList does
// not descend into it.
ControlHost* containerOf(Control& c)
{
    if (auto* f = dynamic_cast<Frame*>(&c))
        return f->container();
    if (auto* pb = dynamic_cast<PictureBox*>(&c))
        return pb->container();
    return nullptr;
}

// Each spec becomes a control adopted by the window under host and attached to the form, with
// timers given no host. It then takes its start value, and a container has its children built into
// it before the next sibling, depth first.
void buildList(Form& form, FormWindow& window, ControlHost& host, const std::vector<ControlSpec>& specs, const FontSpec& font)
{
    std::vector<QWidget*> widgets; // top first, as listed
    for (const ControlSpec& spec : specs) {
        Control& c = window.adopt(makeControl(form, spec, host, window, font, spec.index), &host);
        c.attach(&form, c.kind() == Kind::Timer ? nullptr : &host, &spec);
        applyStartValue(c, spec);
        if (QWidget* w = c.widget())
            widgets.push_back(w);
        if (ControlHost* inner = containerOf(c))
            buildList(form, window, *inner, spec.children, font);
    }
    // Real widgets stack as listed: the first listed lies on top.
    for (auto it = widgets.rbegin(); it != widgets.rend(); ++it)
        (*it)->raise();
}

} // namespace

// With "none" the window has no frame. Any other border gets a title, close and minimise buttons;
// CustomizeWindowHint keeps Qt from adding the hints that are not listed, such as maximise.
Qt::WindowFlags windowFlagsFor(const WindowContent& content)
{
    Qt::WindowFlags flags = Qt::Window;
    if (content.border == QLatin1String("none"))
        flags |= Qt::FramelessWindowHint;
    else
        flags |= Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::CustomizeWindowHint;
    return flags;
}

// Builds the window in order: its kind, colour and caption, a size centred on the primary screen,
// maximised state, icon, then the controls. Enabled timers are started last, once everything they
// may touch exists.
void buildWindow(Form& form, FormWindow& window, const WindowContent& content)
{
    // A reused window has its kind already: setting the flags again would make a new one.
    if (const Qt::WindowFlags flags = windowFlagsFor(content); window.builtFlags != flags) {
        window.setWindowFlags(flags);
        window.builtFlags = flags;
        window.actualFlags = window.windowFlags();
    }
    window.setBackColor(content.backColor);
    window.caption = content.caption;
    // An empty caption is set as a single space rather than an empty title.
    window.setWindowTitle(content.caption.isEmpty() ? QStringLiteral(" ") : content.caption);
    window.width = content.width;
    window.height = content.height;
    // The window is centred in twips. For example, a 1920-pixel screen is 28800 twips, so a
    // 9000-twip window gets left = 14400 - 4500 = 9900. Without a primary screen, left and top
    // keep their earlier values.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect g = screen->geometry();
        window.left = toTwips(g.width()) / 2 - content.width / 2;
        window.top = toTwips(g.height()) / 2 - content.height / 2;
    }
    window.maximized = content.maximized;
    window.applyGeometry();
    // Maximising comes after applyGeometry, so the centred box is already set before the state
    // changes.
    if (content.maximized)
        window.setWindowState(Qt::WindowMaximized);
    if (!content.icon.isEmpty()) {
        window.icon = LoadPicture(content.icon);
        window.setWindowIcon(QIcon(window.icon.pixmap()));
    }
    buildList(form, window, window, content.controls, content.font);
    for (const auto& c : window.all())
        if (auto* t = dynamic_cast<Timer*>(c.get()); t && t->Enabled())
            t->setEnabled(true); // starts now that it is wired to its form
}

// Makes element index of a control array from element 0 (first). The copy is built from first's
// spec, takes first's present look, box and enabled state, starts hidden, and is adopted, attached
// and stacked just above first.
Control& cloneElement(Form& form, FormWindow& window, const Control& first, int16_t index)
{
    // A control with no host of its own, such as a timer, is built with the window as its host.
    ControlHost* host = first.host() ? first.host() : &window;
    // The window content supplies the same base font that buildWindow used, so a spec's font
    // object resolves alike for the copy.
    const WindowContent& content = windowContent(form.contentName());
    auto made = makeControl(form, *first.spec(), *host, window, content.font, index);
    // The copy takes element 0's current look, size and position, and starts hidden.
    if (auto* l = dynamic_cast<Label*>(made.get()))
        l->copyLookFrom(static_cast<const Label&>(first));
    else if (auto* i = dynamic_cast<Image*>(made.get()))
        i->copyLookFrom(static_cast<const Image&>(first));
    else if (auto* s = dynamic_cast<Shape*>(made.get()))
        s->copyLookFrom(static_cast<const Shape&>(first));
    else if (auto* ln = dynamic_cast<Line*>(made.get()))
        ln->copyLookFrom(static_cast<const Line&>(first));
    else if (auto* b = dynamic_cast<ButtonControl*>(made.get())) {
        // Buttons copy their caption and colours from first; their font stays as the spec gives
        // it.
        const auto& fb = static_cast<const ButtonControl&>(first);
        b->setCaption(fb.Caption());
        b->setBackColor(fb.BackColor());
        b->setForeColor(fb.ForeColor());
        // Before the copy is attached, so setting it raises no Click.
        if (auto* cb = dynamic_cast<CheckBox*>(b))
            cb->setValue(static_cast<const CheckBox&>(first).Value());
        else if (auto* ob = dynamic_cast<OptionButton*>(b))
            ob->takeValueOf(static_cast<const OptionButton&>(first));
    } else if (auto* t = dynamic_cast<Timer*>(made.get()))
        t->setInterval(static_cast<const Timer&>(first).Interval());
    // Lines are skipped: they take their ends from copyLookFrom, not from a box.
    if (made->kind() != Kind::Line)
        made->setBox(first.Left(), first.Top(), first.Width(), first.Height());
    // Enabled is set before adoption; a timer's is set again after attach, since only then can it
    // start.
    made->setEnabled(first.Enabled());
    made->setVisible(false);
    // New elements lie right above element 0 in the stacking order.
    Control& c = window.adopt(std::move(made), host, const_cast<Control*>(&first));
    c.attach(&form, c.kind() == Kind::Timer ? nullptr : host, first.spec());
    // A timer starts only once it belongs to a loaded window: enabled again now that it does.
    if (auto* t = dynamic_cast<Timer*>(&c))
        t->setEnabled(first.Enabled());
    // stackUnder puts first directly below the copy, so the copy sits right above it whatever
    // order adopt left.
    if (QWidget* w = c.widget(); w && first.widget())
        first.widget()->stackUnder(w);
    return c;
}

} // namespace ql
