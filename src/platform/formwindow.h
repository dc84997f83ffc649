// FormWindow: the on-screen window of a loaded form. It owns the form's controls for as
// long as the window lives.
#pragma once

#include "host.h"
#include "picture.h"

#include <QHash>
#include <QMap>
#include <memory>
#include <vector>

namespace ql {

class Control;
class Form;

class FormWindow : public ControlHost {
    Q_OBJECT
public:
    explicit FormWindow(Form* form);
    ~FormWindow() override;

    // Takes a control into the window; windowless ones join `host`'s stacking order, below
    // the ones added before, or right above `above` when given.
    Control& adopt(std::unique_ptr<Control> control, ControlHost* host, Control* above = nullptr);
    Control* find(const QString& name, int16_t index) const;
    const QMap<int16_t, Control*>* array(const QString& name) const;
    const std::vector<std::unique_ptr<Control>>& all() const { return controls_; }
    void stopTimers();
    void detachAll();
    // Destroys every control and its widgets and forgets the window's settings, keeping the
    // native window and its backing store for the next form that loads (see Form::Unload).
    void startOver(Form* form);

    // Twips geometry as the form reads and writes it.
    Twips left = 0, top = 0, width = 0, height = 0;
    QString caption;
    bool maximized = false; // fills the screen instead of taking its size
    Qt::WindowFlags builtFlags;  // the kind of window its content asked for
    Qt::WindowFlags actualFlags; // the flags the window took for them
    int mousePointer = 0;
    Picture mouseIcon;
    Picture icon;
    void applyGeometry();
    void applyCursor();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    std::vector<std::unique_ptr<Control>> controls_;
    QHash<QString, QMap<int16_t, Control*>> byName_;
    mutable QString lastName_;
    mutable const QMap<int16_t, Control*>* lastArray_ = nullptr; // byName_'s entry for lastName_
};

} // namespace ql
