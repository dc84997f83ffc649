// Form: the persistent object of one window class. Loading creates its on-screen window
// and controls from the window's content and runs Form_Load; unloading destroys the window
// and every control (array elements created at run time too) and stops its timers, but
// keeps the object and the fields of its class. Reaching a control or a property of an
// unloaded form loads it first, hidden.
#pragma once

#include "basics.h"
#include "picture.h"
#include "widgets.h"
#include "windowless.h"

#include <QHash>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <vector>

namespace ql {

class FormWindow;
struct WindowContent;

class Form {
public:
    // contentName: the content file the window is built from, when it is not the class's own.
    explicit Form(QString className, QString contentName = {});
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const QString& className() const { return className_; }
    const QString& contentName() const { return contentName_; }

    // ---- lifecycle ----
    bool isLoaded() const { return !window_.isNull(); }
    void Load();
    // Safe from inside one of this form's own handlers: the window goes at once from the
    // screen and from the form, and its controls are destroyed once the handler has
    // returned. The native top-level window underneath is kept, hidden, for the next window
    // of the same kind to load: a page switch then needs no new native window.
    void Unload();
    // Loads if needed, shows without blocking and brings the window to the front.
    void Show();
    void Hide();
    bool isVisible() const;
    // The on-screen window (loaded hidden first if need be).
    QWidget* window();
    // The window manager asks the window to close (its title bar's close button, Alt+F4).
    // The window unloads, unless its class says what the pupil is left with instead.
    virtual void closeRequested() { Unload(); }

    // ---- window properties ----
    QString Caption();
    void setCaption(const QString& text);
    QColor BackColor();
    void setBackColor(const QColor& c);
    Twips Left();
    Twips Top();
    Twips Width();
    Twips Height();
    void setLeft(Twips v);
    void setTop(Twips v);
    void setWidth(Twips v);
    void setHeight(Twips v);
    // 0 the default pointer, 99 the window's MouseIcon (the empty picture: the arrow).
    int MousePointer();
    void setMousePointer(int kind);
    Picture MouseIcon();
    void setMouseIcon(const Picture& p);
    void setIcon(const Picture& p);
    Picture Icon();
    quintptr hWnd();

    // ---- controls ----
    Control& control(const QString& name, int16_t index = kNoIndex);
    template <class T> T& as(const QString& name, int16_t index = kNoIndex);
    Label& label(const QString& name, int16_t index = kNoIndex) { return as<Label>(name, index); }
    Image& image(const QString& name, int16_t index = kNoIndex) { return as<Image>(name, index); }
    Shape& shape(const QString& name, int16_t index = kNoIndex) { return as<Shape>(name, index); }
    Line& line(const QString& name, int16_t index = kNoIndex) { return as<Line>(name, index); }
    Timer& timer(const QString& name, int16_t index = kNoIndex) { return as<Timer>(name, index); }
    CheckBox& checkBox(const QString& name, int16_t index = kNoIndex) { return as<CheckBox>(name, index); }
    OptionButton& option(const QString& name, int16_t index = kNoIndex) { return as<OptionButton>(name, index); }
    CommandButton& command(const QString& name, int16_t index = kNoIndex) { return as<CommandButton>(name, index); }
    PictureBox& pictureBox(const QString& name, int16_t index = kNoIndex) { return as<PictureBox>(name, index); }
    Frame& frame(const QString& name, int16_t index = kNoIndex) { return as<Frame>(name, index); }
    // Whether the loaded window has this control (does not load it).
    bool hasControl(const QString& name, int16_t index = kNoIndex) const;
    // The indices of a control array, in ascending order.
    std::vector<int16_t> indices(const QString& name);
    // Creates element `index` of a control array as a hidden copy of element 0.
    Control& loadElement(const QString& name, int16_t index);
    // Every control of the loaded window (for tests and tools).
    std::vector<Control*> controls();

    // ---- events ----
    using Handler = std::function<void(int16_t index, const MouseArgs& args)>;
    // Runs the handler "<control>_<event>" (Label3_Click, Form_MouseMove, Timer1_Timer), if
    // any, through the fault guard.
    void raiseEvent(const QString& control, const QString& event, int16_t index, const MouseArgs& args);
    // Whether the window has a handler "<control>_<event>".
    bool handles(const QString& control, const QString& event) const;
    // What is wrong with the handlers registered against the window's content, one line each
    // ("Pairs: handler Timer9_Timer: the window has no control Timer9"): a handler of a control
    // the content does not have (a copy that Load makes at run time counts by its array's
    // name), an event no control raises, an element declared by handleElements that the
    // content does not have. Empty when all is sound. Loading a window reports each of these
    // through the fault hook, once.
    QStringList handlerFaults() const;

protected:
    virtual void Form_Load() {}
    // Registers a handler: on("Label3_Click", [this](int16_t i, const MouseArgs&) { ... }).
    void on(const QString& handlerName, Handler h);
    // Shorthands for the common signatures.
    void onIndexed(const QString& handlerName, std::function<void(int16_t)> h);
    void onPlain(const QString& handlerName, std::function<void()> h);
    // Declares the elements of a control array that the handler acts on by their index
    // (the navigation buttons Label3(0), (2), (3)): each must be in the window's content.
    void handleElements(const QString& handlerName, std::vector<int16_t> indices);

private:
    FormWindow* loadedWindow();
    QString className_;
    QString contentName_;
    QPointer<FormWindow> window_;
    // The faults of one handler's registration.
    QStringList handlerFaults(const QString& handler) const;
    QHash<QString, Handler> handlers_;
    QHash<QString, std::vector<int16_t>> handledElements_;
    bool handlersChecked_ = false; // reported once, at the first load
};

template <class T> T& Form::as(const QString& name, int16_t index)
{
    Control& c = control(name, index);
    if (auto* t = dynamic_cast<T*>(&c))
        return *t;
    throw RuntimeFault(QStringLiteral("%1: %2 is a %3").arg(className_, c.key(), kindName(c.kind())));
}

// Deletes the top-level windows kept for reuse (see Form::Unload); for tests and the
// program's end.
void forgetSpareWindows();

// All forms that are loaded now, and the program's end when the last window closes.
std::vector<Form*> loadedForms();
void setQuitWhenLastFormUnloads(bool on);

} // namespace ql
