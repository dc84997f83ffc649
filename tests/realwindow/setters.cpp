// A window of one control of each kind (content/windows/RealPaintBench.json) has each setter
// of each kind called once, in turn, as a page's code calls them. After each call the full
// repaint must differ from the one before (the change shows) and the window on screen must be
// its full repaint (the control was painted again where it changed). The pages' scripts
// (changes.cpp) reach only the setters the course calls after a pupil's action or a tick, and
// one change there may paint over another's omission; here each stands alone.
#include "setters.h"
#include "screen.h"

#include "platform/color.h"
#include "platform/form.h"
#include "platform/picture.h"

#include <QWidget>
#include <QWindow>
#include <functional>
#include <vector>

namespace realpaint {

namespace {

// One named change to the bench window; `what` names it in every message and, with spaces and
// commas altered, in the evidence file names.
struct Setter {
    const char* what;
    std::function<void(ql::Form&)> call;
};

// Each helper looks the control up by name on every call, so a setter always reaches the control
// as the setters before it left it.
ql::Label& text(ql::Form& f) { return f.label(QStringLiteral("Text")); }
ql::Shape& ring(ql::Form& f) { return f.shape(QStringLiteral("Ring")); }
ql::Line& stroke(ql::Form& f) { return f.line(QStringLiteral("Stroke")); }
ql::Image& photo(ql::Form& f) { return f.image(QStringLiteral("Photo")); }
ql::CheckBox& check(ql::Form& f) { return f.checkBox(QStringLiteral("Check1")); }
ql::OptionButton& option(ql::Form& f) { return f.option(QStringLiteral("Option1")); }
ql::CommandButton& button(ql::Form& f) { return f.command(QStringLiteral("Command1")); }
ql::Frame& frame(ql::Form& f) { return f.frame(QStringLiteral("Frame1")); }
ql::PictureBox& pictureBox(ql::Form& f) { return f.pictureBox(QStringLiteral("Picture1")); }

// Kept as constants because several setters of different kinds set the same two colours.
const QColor kRed = ql::RGB(255, 0, 0);
const QColor kBlue = ql::RGB(0, 0, 255);

// Used by the label, the option and the frame. The later "label font size" and "label bold" steps
// each change one part of this font, so each still differs from the font before it.
ql::FontSpec bigFont()
{
    ql::FontSpec spec;
    spec.name = QStringLiteral("Arial");
    spec.size = 18;
    spec.bold = true;
    return spec;
}

// In order: each starts from the window the ones before left.
const std::vector<Setter>& setters()
{
    // Built once and kept for the whole run. The order is part of the check: "shape outlined
    // again" undoes the border style set to 0 two steps before, and "label shown" undoes "label
    // hidden". The line and the button are hidden and never shown again.
    static const std::vector<Setter> table{
        {"label caption", [](ql::Form& f) { text(f).setCaption(QStringLiteral("Another text")); }},
        {"label fore colour", [](ql::Form& f) { text(f).setForeColor(kRed); }},
        {"label back colour", [](ql::Form& f) { text(f).setBackColor(ql::RGB(160, 255, 255)); }},
        {"label to the back", [](ql::Form& f) { text(f).ZOrder(1); }}, // under the line
        {"label back style", [](ql::Form& f) { text(f).setBackStyle(0); }},
        {"label alignment", [](ql::Form& f) { text(f).setAlignment(ql::Alignment::Right); }},
        {"label border", [](ql::Form& f) { text(f).setBorderStyle(1); }},
        {"label font", [](ql::Form& f) { text(f).setFont(bigFont()); }},
        {"label font size", [](ql::Form& f) { text(f).setFontSize(10); }},
        {"label bold", [](ql::Form& f) { text(f).setFontBold(false); }},
        {"label size to its caption", [](ql::Form& f) { text(f).setAutoSize(true); }},
        {"label moved", [](ql::Form& f) { text(f).Move(600, 450); }},
        {"label disabled", [](ql::Form& f) { text(f).setEnabled(false); }},
        {"label hidden", [](ql::Form& f) { text(f).setVisible(false); }},
        {"label shown", [](ql::Form& f) { text(f).setVisible(true); }},
        {"shape back colour", [](ql::Form& f) { ring(f).setBackColor(kRed); }},
        {"shape border colour", [](ql::Form& f) { ring(f).setBorderColor(kBlue); }},
        {"shape border width", [](ql::Form& f) { ring(f).setBorderWidth(5); }},
        {"shape kind", [](ql::Form& f) { ring(f).setShape(ql::ShapeKind::Square); }},
        {"shape border style", [](ql::Form& f) { ring(f).setBorderStyle(0); }},
        {"shape back style", [](ql::Form& f) { ring(f).setBackStyle(0); }},
        {"shape outlined again", [](ql::Form& f) { ring(f).setBorderStyle(1); }},
        {"shape width", [](ql::Form& f) { ring(f).setWidth(1800); }},
        {"shape hidden", [](ql::Form& f) { ring(f).setVisible(false); }},
        {"shape shown", [](ql::Form& f) { ring(f).setVisible(true); }},
        {"line end", [](ql::Form& f) { stroke(f).setX2(3300); }},
        {"line ends", [](ql::Form& f) { stroke(f).setEnds(300, 1800, 2700, 600); }},
        {"line colour", [](ql::Form& f) { stroke(f).setBorderColor(kRed); }},
        {"line width", [](ql::Form& f) { stroke(f).setBorderWidth(4); }},
        {"line hidden", [](ql::Form& f) { stroke(f).setVisible(false); }},
        {"image picture", [](ql::Form& f) { photo(f).setPicture(ql::LoadPicture(QStringLiteral("Images\\mixture1.jpg"))); }},
        {"image stretched", [](ql::Form& f) { photo(f).setStretch(true); }},
        {"image moved", [](ql::Form& f) { photo(f).setTop(450); }},
        {"image sized to its picture", [](ql::Form& f) {
             // Both calls form one step: only the repaint after the second call is compared with
             // the one before the first.
             photo(f).setStretch(false);
             photo(f).setAutoSize(true);
         }},
        {"image without picture", [](ql::Form& f) { photo(f).setPicture(ql::LoadPicture(QString())); }},
        {"check box caption", [](ql::Form& f) { check(f).setCaption(QStringLiteral("Ticked")); }},
        {"check box value", [](ql::Form& f) { check(f).setValue(1); }},
        {"check box back colour", [](ql::Form& f) { check(f).setBackColor(ql::RGB(255, 255, 160)); }},
        {"check box fore colour", [](ql::Form& f) { check(f).setForeColor(kRed); }},
        {"option value", [](ql::Form& f) { option(f).setValue(true); }},
        {"option font", [](ql::Form& f) { option(f).setFont(bigFont()); }},
        {"button caption", [](ql::Form& f) { button(f).setCaption(QStringLiteral("Pressed")); }},
        {"button back colour", [](ql::Form& f) { button(f).setBackColor(ql::RGB(255, 200, 200)); }},
        {"button fore colour", [](ql::Form& f) { button(f).setForeColor(kBlue); }},
        {"button moved", [](ql::Form& f) { button(f).Move(6600, 2400); }},
        {"button hidden", [](ql::Form& f) { button(f).setVisible(false); }},
        {"frame caption", [](ql::Form& f) { frame(f).setCaption(QStringLiteral("Another frame")); }},
        {"frame fore colour", [](ql::Form& f) { frame(f).setForeColor(kRed); }},
        {"frame font", [](ql::Form& f) { frame(f).setFont(bigFont()); }},
        {"label in a frame, caption", [](ql::Form& f) { f.label(QStringLiteral("Inside")).setCaption(QStringLiteral("Changed")); }},
        {"frame moved", [](ql::Form& f) { frame(f).setLeft(450); }},
        {"picture box picture", [](ql::Form& f) { pictureBox(f).setPicture(ql::LoadPicture(QStringLiteral("Images\\element1.jpg"))); }},
        {"picture box back colour", [](ql::Form& f) { pictureBox(f).setBackColor(kBlue); }},
        {"picture box border", [](ql::Form& f) { pictureBox(f).setBorderStyle(0); }},
        {"window back colour", [](ql::Form& f) { f.setBackColor(ql::RGB(255, 255, 200)); }},
    };
    // The summary below sizes its counts from this table, so adding an entry needs no other
    // change.
    return table;
}

} // namespace

int checkSetters(bool verbose)
{
    // The bench's controls come from the content named RealPaintBench; `Show` maps it, but the
    // native window may not exist yet.
    ql::Form bench(QStringLiteral("RealPaintBench"));
    bench.Show();
    QWidget* window = bench.window();
    QString where;
    // The first wait lasts until the native window exists and is exposed, because `onScreen` reads
    // what the X server shows. The second lasts until the whole window on screen matches its full
    // repaint, with `where` holding the first difference if it never does.
    if (!waitFor([&] { return window->windowHandle() && window->windowHandle()->isExposed(); }) ||
        !waitForWholeOnScreen(window, where)) {
        // Nothing later could be judged against a window that never showed whole, so the check
        // stops here and counts as one failure.
        say(QStringLiteral("setters: the window never showed whole %1").arg(where));
        return 1;
    }
    // Counts failed setters. A setter fails at most once, either for not showing or for not
    // showing whole.
    int failed = 0;
    // The baseline is the full repaint after the previous setter, not the screen, so each change
    // is judged against what the control should look like.
    QImage before = fullRepaint(window);
    for (const Setter& setter : setters()) {
        const QString what = QString::fromLatin1(setter.what);
        // The setter runs directly, with no events processed, so `fullRepaint` right after it
        // shows the new state before anything reaches the screen.
        setter.call(bench);
        const QImage after = fullRepaint(window);
        // Equal images mean the setter changed nothing visible. The screen check is skipped then,
        // because the screen already matched that same picture.
        if (after == before) {
            say(QStringLiteral("setters: %1: FAILED, the window looks as it did before").arg(what));
            ++failed;
        } else if (!waitForWholeOnScreen(window, where)) {
            say(QStringLiteral("setters: %1: FAILED, the window on screen differs from its full repaint %2").arg(what, where));
            // The stem is built from `what` by turning spaces into hyphens and then dropping
            // commas. For example, "label in a frame, caption" becomes "label-in-a-frame,-caption"
            // and then "real-paint-setter-label-in-a-frame-caption".
            saveEvidence(QStringLiteral("real-paint-setter-%1").arg(what).replace(QLatin1Char(' '), QLatin1Char('-')).remove(QLatin1Char(',')), window);
            ++failed;
            // The next setter starts from the window as it should be.
            for (QWidget* w : window->findChildren<QWidget*>())
                w->update();
            // Repainting the window and every child makes the screen whole again. The wait's
            // result is ignored: only the next setter's own change is being checked.
            window->update();
            waitForWholeOnScreen(window, where);
        } else if (verbose) {
            say(QStringLiteral("setters: %1: whole on screen").arg(what));
        }
        // Moved on even after a failure, so the next setter is compared with what this one
        // produced, not with an older picture.
        before = after;
    }
    // Closes the bench so later checks start without it.
    bench.Unload();
    // For example, two failures among the table's 55 entries print "53 of 55".
    say(QStringLiteral("setters: %1 of %2 setters changed the window and showed whole on screen")
            .arg(static_cast<int>(setters().size()) - failed)
            .arg(setters().size()));
    // Zero only when every setter both changed the window and showed whole on screen.
    return failed;
}

} // namespace realpaint
