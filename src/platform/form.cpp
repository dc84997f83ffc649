#include "form.h"
#include "content.h"
#include "dispatch.h"
#include "formwindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <utility>

namespace ql {

namespace {

std::vector<Form*>& registry()
{
    static std::vector<Form*> forms;
    return forms;
}

bool& quitAtEnd()
{
    static bool on = false;
    return on;
}

// Unloaded windows kept for reuse: creating a native top-level window, waiting for the
// server to show it and setting up its backing store is most of the time a page switch
// takes; two spares let the pages alternate between the same two windows.
constexpr size_t kSpareWindows = 2;

struct SpareWindows {
    std::vector<QPointer<FormWindow>> ready;   // emptied, hidden, no form
    std::vector<QPointer<FormWindow>> pending; // unloaded; emptied once the handler has returned
};

SpareWindows& spares()
{
    static SpareWindows s;
    return s;
}

// A window can be reused when nothing the program set on it outlives its controls.
bool reusable(const FormWindow& w)
{
    return !w.maximized && w.windowState() == Qt::WindowNoState && w.windowFlags() == w.actualFlags;
}

// Empties the unloaded window once the event loop runs again (as a deferred delete would),
// then keeps it as a spare or deletes it.
void recycleLater(FormWindow* w)
{
    if (!reusable(*w)) {
        w->deleteLater();
        return;
    }
    spares().pending.push_back(w);
    auto* token = new QObject;
    QObject::connect(token, &QObject::destroyed, [p = QPointer<FormWindow>(w)] {
        auto& s = spares();
        const auto it = std::find(s.pending.begin(), s.pending.end(), p);
        if (!p || it == s.pending.end())
            return; // forgotten meanwhile
        s.pending.erase(it);
        p->startOver(nullptr);
        s.ready.erase(std::remove(s.ready.begin(), s.ready.end(), nullptr), s.ready.end());
        if (s.ready.size() < kSpareWindows)
            s.ready.push_back(p);
        else
            delete p.data();
    });
    token->deleteLater();
}

// A spare window of the kind asked for, or nullptr.
FormWindow* takeSpare(Qt::WindowFlags flags)
{
    auto& ready = spares().ready;
    for (auto it = ready.begin(); it != ready.end(); ++it) {
        if (*it && (*it)->builtFlags == flags) {
            FormWindow* w = *it;
            ready.erase(it);
            return w;
        }
    }
    return nullptr;
}

} // namespace

void forgetSpareWindows()
{
    auto& s = spares();
    for (auto* list : {&s.ready, &s.pending})
        for (const QPointer<FormWindow>& w : std::exchange(*list, {}))
            delete w.data();
}

void setQuitWhenLastFormUnloads(bool on) { quitAtEnd() = on; }

std::vector<Form*> loadedForms()
{
    std::vector<Form*> out;
    for (Form* f : registry())
        if (f->isLoaded())
            out.push_back(f);
    return out;
}

// ---- FormWindow ----

FormWindow::FormWindow(Form* form) : ControlHost(form, nullptr, nullptr)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
}

FormWindow::~FormWindow()
{
    stopTimers();
    // Controls go before the child widgets they point at.
    for (auto& c : controls_)
        c->detach();
    controls_.clear();
}

Control& FormWindow::adopt(std::unique_ptr<Control> control, ControlHost* host, Control* above)
{
    Control& c = *control;
    if (c.isWindowless()) {
        auto& stack = const_cast<std::vector<Control*>&>(host->stack());
        auto at = above ? std::find(stack.begin(), stack.end(), above) : stack.end();
        stack.insert(at, &c);
    }
    byName_[c.name()].insert(c.index(), &c);
    lastArray_ = nullptr; // a new name may have moved every array
    controls_.push_back(std::move(control));
    return c;
}

Control* FormWindow::find(const QString& name, int16_t index) const
{
    const QMap<int16_t, Control*>* elements = array(name);
    return elements ? elements->value(index, nullptr) : nullptr;
}

const QMap<int16_t, Control*>* FormWindow::array(const QString& name) const
{
    // Windows ask for the elements of one array many times in a row: the last one asked for
    // is kept at hand.
    if (lastArray_ && name == lastName_)
        return lastArray_;
    auto it = byName_.constFind(name);
    if (it == byName_.constEnd())
        return nullptr;
    lastName_ = name;
    lastArray_ = &*it;
    return lastArray_;
}

void FormWindow::stopTimers()
{
    for (auto& c : controls_)
        if (auto* t = dynamic_cast<Timer*>(c.get()))
            t->stop();
}

void FormWindow::detachAll()
{
    stopTimers();
    detachFromForm();
    for (auto& c : controls_)
        c->detach();
}

void FormWindow::startOver(Form* form)
{
    stopTimers();
    for (auto& c : controls_)
        c->detach();
    controls_.clear();
    byName_.clear();
    lastArray_ = nullptr;
    // The controls' widgets and timers are children of the window.
    const QObjectList children = this->children();
    for (QObject* child : children)
        if (child->isWidgetType() || qobject_cast<QTimer*>(child))
            delete child;
    ControlHost::startOver(form);
    left = top = width = height = 0;
    caption.clear();
    maximized = false;
    mousePointer = 0;
    mouseIcon = Picture();
    icon = Picture();
    unsetCursor();
    setWindowIcon(QIcon());
}

void FormWindow::applyGeometry()
{
    if (maximized) {
        if (const QScreen* s = QGuiApplication::primaryScreen())
            setGeometry(s->geometry());
        return;
    }
    setFixedSize(toPixels(width), toPixels(height));
    move(toPixels(left), toPixels(top));
}

void FormWindow::applyCursor()
{
    if (mousePointer == 99)
        setCursor(mouseIcon.cursor());
    else if (mousePointer == 11)
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
}

void FormWindow::closeEvent(QCloseEvent* e)
{
    // The form decides what closing the window from its title bar does.
    e->ignore();
    if (Form* f = form())
        runGuarded(f->className() + QStringLiteral(".close"), [f] { f->closeRequested(); });
}

// ---- Form ----

Form::Form(QString className, QString contentName)
    : className_(std::move(className)), contentName_(contentName.isEmpty() ? className_ : std::move(contentName))
{
    registry().push_back(this);
}

Form::~Form()
{
    auto& r = registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
    if (window_) {
        window_->detachAll();
        delete window_.data();
    }
}

void Form::Load()
{
    if (window_)
        return;
    const WindowContent& content = windowContent(contentName_);
    FormWindow* w = content.maximized ? nullptr : takeSpare(windowFlagsFor(content));
    if (w)
        w->startOver(this);
    else
        w = new FormWindow(this);
    window_ = w;
    try {
        buildWindow(*this, *w, content);
        Form_Load();
    } catch (...) {
        // All or nothing: a window whose build or load fails is not loaded, so it is never
        // shown later with half its controls. The caller's guard reports the fault.
        if (window_ == w) {
            window_ = nullptr;
            w->detachAll();
            w->hide();
            w->deleteLater();
        }
        throw;
    }
    // A handler of a control the content lacks would never run: said once, at the first load.
    if (!handlersChecked_) {
        handlersChecked_ = true;
        for (const QString& fault : handlerFaults())
            reportFault(fault);
    }
}

void Form::Unload()
{
    if (!window_)
        return;
    FormWindow* w = window_;
    window_ = nullptr;
    w->detachAll();
    w->hide();
    recycleLater(w);
    if (quitAtEnd() && loadedForms().empty())
        QCoreApplication::quit();
}

void Form::Show()
{
    FormWindow* w = loadedWindow();
    if (!w->isVisible())
        w->show();
    // The offscreen platform has no stacking of windows and says so on every raise().
    static const bool canRaise = QGuiApplication::platformName() != QLatin1String("offscreen");
    if (canRaise)
        w->raise();
    // A window that takes no focus (the backdrop) is never asked to: Qt warns when it is.
    if (!w->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus))
        w->activateWindow();
}

void Form::Hide()
{
    if (window_)
        window_->hide();
}

bool Form::isVisible() const { return window_ && window_->isVisible(); }

FormWindow* Form::loadedWindow()
{
    Load();
    if (!window_)
        throw RuntimeFault(className_ + QStringLiteral(": the window unloaded while loading"));
    return window_;
}

QWidget* Form::window() { return loadedWindow(); }

QString Form::Caption() { return loadedWindow()->caption; }

void Form::setCaption(const QString& text)
{
    FormWindow* w = loadedWindow();
    w->caption = text;
    w->setWindowTitle(text.isEmpty() ? QStringLiteral(" ") : text);
}

QColor Form::BackColor() { return loadedWindow()->backColor(); }
void Form::setBackColor(const QColor& c) { loadedWindow()->setBackColor(c); }
Twips Form::Left() { return loadedWindow()->left; }
Twips Form::Top() { return loadedWindow()->top; }
Twips Form::Width() { return loadedWindow()->width; }
Twips Form::Height() { return loadedWindow()->height; }

void Form::setLeft(Twips v)
{
    FormWindow* w = loadedWindow();
    w->left = v;
    w->applyGeometry();
}

void Form::setTop(Twips v)
{
    FormWindow* w = loadedWindow();
    w->top = v;
    w->applyGeometry();
}

void Form::setWidth(Twips v)
{
    FormWindow* w = loadedWindow();
    w->width = v;
    w->applyGeometry();
}

void Form::setHeight(Twips v)
{
    FormWindow* w = loadedWindow();
    w->height = v;
    w->applyGeometry();
}

int Form::MousePointer() { return loadedWindow()->mousePointer; }

void Form::setMousePointer(int kind)
{
    FormWindow* w = loadedWindow();
    w->mousePointer = kind;
    w->applyCursor();
}

Picture Form::MouseIcon() { return loadedWindow()->mouseIcon; }

void Form::setMouseIcon(const Picture& p)
{
    FormWindow* w = loadedWindow();
    if (w->mouseIcon == p && !p.isEmpty())
        return;
    w->mouseIcon = p;
    w->applyCursor();
}

void Form::setIcon(const Picture& p)
{
    FormWindow* w = loadedWindow();
    w->icon = p;
    w->setWindowIcon(p.isEmpty() ? QIcon() : QIcon(p.pixmap()));
}

Picture Form::Icon() { return loadedWindow()->icon; }

quintptr Form::hWnd() { return static_cast<quintptr>(loadedWindow()->winId()); }

Control& Form::control(const QString& name, int16_t index)
{
    Control* c = loadedWindow()->find(name, index);
    if (!c)
        throw RuntimeFault(QStringLiteral("%1: control %2 does not exist").arg(className_, controlKey(name, index)));
    return *c;
}

bool Form::hasControl(const QString& name, int16_t index) const
{
    return window_ && window_->find(name, index) != nullptr;
}

std::vector<int16_t> Form::indices(const QString& name)
{
    std::vector<int16_t> out;
    if (const auto* a = loadedWindow()->array(name))
        for (auto it = a->keyBegin(); it != a->keyEnd(); ++it)
            out.push_back(*it);
    return out;
}

Control& Form::loadElement(const QString& name, int16_t index)
{
    FormWindow* w = loadedWindow();
    if (w->find(name, index))
        throw RuntimeFault(QStringLiteral("%1: %2 already exists").arg(className_, controlKey(name, index)));
    Control* first = w->find(name, 0);
    if (!first)
        throw RuntimeFault(QStringLiteral("%1: %2 is not a control array").arg(className_, name));
    return cloneElement(*this, *w, *first, index);
}

std::vector<Control*> Form::controls()
{
    std::vector<Control*> out;
    for (const auto& c : loadedWindow()->all())
        out.push_back(c.get());
    return out;
}

void Form::on(const QString& handlerName, Handler h)
{
    handlers_.insert(handlerName, std::move(h));
    // Registered after the window's first load: checked at once.
    if (handlersChecked_)
        for (const QString& fault : handlerFaults(handlerName))
            reportFault(fault);
}

void Form::handleElements(const QString& handlerName, std::vector<int16_t> indices)
{
    handledElements_.insert(handlerName, std::move(indices));
    if (handlersChecked_)
        for (const QString& fault : handlerFaults(handlerName))
            reportFault(fault);
}

QStringList Form::handlerFaults(const QString& handler) const
{
    static const QStringList events = eventsRaisedByTheWindow() + eventsRaisedBy(Kind::Timer);
    const WindowContent& content = windowContent(contentName_);
    QStringList faults;
    const auto fault = [&](const QString& what) { faults << QStringLiteral("%1: handler %2: %3").arg(className_, handler, what); };
    const qsizetype cut = handler.lastIndexOf(QLatin1Char('_'));
    const QString control = handler.left(cut);
    const QString event = handler.mid(cut + 1);
    const bool ofTheWindow = control == QLatin1String("Form");
    const ControlSpec* spec = ofTheWindow ? nullptr : content.findName(control);
    if (cut <= 0 || !events.contains(event))
        fault(QStringLiteral("\"%1\" is none of the events %2").arg(event, events.join(QStringLiteral(", "))));
    else if (!ofTheWindow && !spec)
        fault(QStringLiteral("the window has no control %1").arg(control));
    else if (!(ofTheWindow ? eventsRaisedByTheWindow() : eventsRaisedBy(spec->kind)).contains(event))
        fault(QStringLiteral("%1 never raises %2").arg(ofTheWindow ? QStringLiteral("the window") : QStringLiteral("a ") + kindName(spec->kind), event));
    else if (handledElements_.contains(handler) && !handlers_.contains(handler))
        fault(QStringLiteral("elements are declared but no handler is registered"));
    else
        for (int16_t index : handledElements_.value(handler))
            if (!content.find(controlKey(control, index)))
                fault(QStringLiteral("the window has no control %1").arg(controlKey(control, index)));
    return faults;
}

QStringList Form::handlerFaults() const
{
    QStringList names = handlers_.keys();
    for (auto it = handledElements_.constBegin(); it != handledElements_.constEnd(); ++it)
        if (!handlers_.contains(it.key()))
            names << it.key();
    names.sort();
    QStringList faults;
    for (const QString& handler : names)
        faults << handlerFaults(handler);
    return faults;
}

void Form::onIndexed(const QString& handlerName, std::function<void(int16_t)> h)
{
    on(handlerName, [h = std::move(h)](int16_t i, const MouseArgs&) { h(i); });
}

void Form::onPlain(const QString& handlerName, std::function<void()> h)
{
    on(handlerName, [h = std::move(h)](int16_t, const MouseArgs&) { h(); });
}

bool Form::handles(const QString& control, const QString& event) const
{
    return handlers_.contains(control + QLatin1Char('_') + event);
}

void Form::raiseEvent(const QString& control, const QString& event, int16_t index, const MouseArgs& args)
{
    const QString key = control + QLatin1Char('_') + event;
    const auto it = handlers_.constFind(key);
    if (it == handlers_.constEnd())
        return;
    const Handler h = *it; // the handler may replace itself or unload the form
    runGuarded(className_ + QLatin1Char('.') + key, [&] { h(index, args); });
}

} // namespace ql
