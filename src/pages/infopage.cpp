/*
 * Reads the "page" part of a window's content into scripts of StepActions and plays them back.
 * parseStepItems turns item text such as "-Label7(2..4)" into items. ScriptReader turns each JSON
 * action into StepActions and checks that every named control exists and is of a kind the action
 * suits. The InfoPage constructor reads all of a page's settings and scripts through ScriptReader.
 * At run time Form_Load resets the chosen counter and runs the load script, each arrow click calls
 * revealStep to advance the counter and run the matching step, and run applies actions to the live
 * controls.
 */
#include "infopage.h"
#include "frame/windowclasses.h"
#include "platform/contentreader.h"

#include "frame/course.h"
#include "frame/pagetable.h"
#include "platform/color.h"
#include "platform/content.h"
#include "platform/picture.h"

#include <QFile>
#include <QJsonArray>
#include <QRegularExpression>
#include <algorithm>

namespace quillon {

using ql::ContentError;

namespace {

const QRegularExpression& itemPattern()
{
    // The captures are: 1, an optional "-"; 2, the identifier; 3 and 4, an optional "(N)" or
    // "(N..M)". "Label7" matches with no index, while "Label7()" and "7Label" do not match.
    static const QRegularExpression item(
        QStringLiteral(R"(^(-?)([A-Za-z_][A-Za-z0-9_]*)(?:\((\d+)(?:\.\.(\d+))?\))?$)"));
    return item;
}

// The pattern admits only digits, so the value is never negative. toInt fails on digit strings too
// long for int, and the > 32767 check rejects values that fit an int but not an int16_t.
int16_t index16(const QString& digits, const QString& text)
{
    bool ok = false;
    const int v = digits.toInt(&ok);
    if (!ok || v > 32767)
        throw ContentError(QStringLiteral("index out of range in \"%1\"").arg(text));
    return static_cast<int16_t>(v);
}

} // namespace

// Example: "-Label7(2..4)" gives three items, Label7 at 2, 3 and 4, each with show false. "Label7"
// gives one item with kNoIndex.
std::vector<InfoPage::Item> parseStepItems(const QString& text)
{
    const auto m = itemPattern().match(text);
    if (!m.hasMatch())
        throw ContentError(QStringLiteral("not a step item: \"%1\"").arg(text));
    const bool show = m.captured(1).isEmpty();
    const QString name = m.captured(2);
    if (m.captured(3).isEmpty())
        return {{name, ql::kNoIndex, show}};
    const int16_t first = index16(m.captured(3), text);
    const int16_t last = m.captured(4).isEmpty() ? first : index16(m.captured(4), text);
    // "(5..3)" is rejected; "(5..5)" gives a single item.
    if (last < first)
        throw ContentError(QStringLiteral("empty range in \"%1\"").arg(text));
    std::vector<InfoPage::Item> items;
    // The counter is an int so that the loop ends when last is 32767; an int16_t counter would
    // wrap before it passed last.
    for (int i = first; i <= last; ++i)
        items.push_back({name, static_cast<int16_t>(i), show});
    return items;
}

InfoPage::Item parseStepItem(const QString& text)
{
    const std::vector<InfoPage::Item> items = parseStepItems(text);
    // "Label7(2..2)" yields one item but is still rejected, because it is written as a range.
    if (items.size() != 1 || text.contains(QLatin1String("..")))
        throw ContentError(QStringLiteral("not a single step item: \"%1\"").arg(text));
    return items.front();
}

namespace {

// Reads the scripts of a page's content, checking every name against the window's controls.
class ScriptReader {
public:
    ScriptReader(const ql::WindowContent& content, ql::ContentReader reader) : content_(content), r_(std::move(reader)) {}

    // Each element is named by its position, for example "steps[0][2]", and its actions are
    // appended to one script in list order.
    PageScript script(const QJsonValue& v, const QString& field) const
    {
        if (!v.isArray())
            r_.fail(field, QStringLiteral("a list of actions is expected"));
        PageScript out;
        const QJsonArray list = v.toArray();
        for (qsizetype i = 0; i < list.size(); ++i)
            action(list[i], QStringLiteral("%1[%2]").arg(field).arg(i), out);
        return out;
    }

private:
    void action(const QJsonValue& v, const QString& field, PageScript& out) const
    {
        // A bare string is a show or a hide. "Label7(1..3)" gives three Show actions, and no kind
        // check is made because the list of kinds is empty.
        if (v.isString()) {
            for (const InfoPage::Item& it : items(v.toString(), field, {})) {
                StepAction a;
                a.op = it.show ? StepAction::Op::Show : StepAction::Op::Hide;
                a.name = it.name;
                a.index = it.index;
                out.push_back(a);
            }
            return;
        }
        if (!v.isObject())
            r_.fail(field, QStringLiteral("an item name or an action object is expected"));
        const QJsonObject o = v.toObject();
        // "start" and "stop" accept only timers and must be the object's only key, so an object
        // that has both fails the size check.
        for (const auto& [verb, op] : {std::pair{QStringLiteral("start"), StepAction::Op::Start},
                                       std::pair{QStringLiteral("stop"), StepAction::Op::Stop}}) {
            if (!o.contains(verb))
                continue;
            if (o.size() != 1)
                r_.fail(field, QStringLiteral("\"%1\" takes nothing else").arg(verb));
            for (const InfoPage::Item& it : items(o.value(verb).toString(), field, {ql::Kind::Timer})) {
                StepAction a;
                a.op = op;
                a.name = it.name;
                a.index = it.index;
                out.push_back(a);
            }
            return;
        }
        if (!o.contains(QLatin1String("set")))
            r_.fail(field, QStringLiteral("an action needs \"set\", \"start\" or \"stop\""));
        StepAction proto;
        proto.op = StepAction::Op::Set;
        // The list starts with every kind that "set" can touch, and each property keeps only the
        // kinds that support it. Caption plus backColor leaves Label, CheckBox, OptionButton and
        // CommandButton. "enabled" narrows nothing.
        std::vector<ql::Kind> kinds = {ql::Kind::Label, ql::Kind::Image, ql::Kind::Shape, ql::Kind::Line,
                                       ql::Kind::Timer, ql::Kind::CheckBox, ql::Kind::OptionButton,
                                       ql::Kind::CommandButton, ql::Kind::Frame, ql::Kind::PictureBox};
        auto narrow = [&kinds](std::initializer_list<ql::Kind> allowed) {
            std::vector<ql::Kind> keep;
            for (ql::Kind k : kinds)
                if (std::find(allowed.begin(), allowed.end(), k) != allowed.end())
                    keep.push_back(k);
            kinds = keep;
        };
        for (auto it = o.constBegin(); it != o.constEnd(); ++it) {
            const QString key = it.key();
            const QString at = ql::ContentReader::join(field, key);
            if (key == QLatin1String("set"))
                continue;
            if (key == QLatin1String("caption")) {
                proto.caption = r_.text(*it, at);
                narrow({ql::Kind::Label, ql::Kind::CheckBox, ql::Kind::OptionButton, ql::Kind::CommandButton, ql::Kind::Frame});
            } else if (key == QLatin1String("foreColor")) {
                proto.foreColor = r_.colour(*it, at);
                narrow({ql::Kind::Label, ql::Kind::CheckBox, ql::Kind::OptionButton, ql::Kind::Frame});
            } else if (key == QLatin1String("backColor")) {
                proto.backColor = r_.colour(*it, at);
                narrow({ql::Kind::Label, ql::Kind::Shape, ql::Kind::CheckBox, ql::Kind::OptionButton,
                        ql::Kind::CommandButton, ql::Kind::PictureBox});
            } else if (key == QLatin1String("borderColor")) {
                proto.borderColor = r_.colour(*it, at);
                narrow({ql::Kind::Shape, ql::Kind::Line});
            } else if (key == QLatin1String("picture")) {
                proto.picture = r_.text(*it, at);
                narrow({ql::Kind::Image, ql::Kind::PictureBox});
            } else if (key == QLatin1String("enabled")) {
                proto.enabled = r_.flag(*it, at);
            } else {
                r_.fail(at, QStringLiteral("unknown property"));
            }
        }
        // Each target is checked against the narrowed kinds. A non-string "set" reads as an empty
        // string, which then fails to parse.
        for (const InfoPage::Item& it : items(o.value(QLatin1String("set")).toString(), field + QStringLiteral(".set"), kinds)) {
            // "set" has no hidden form, so a "-" prefix is refused here.
            if (!it.show)
                r_.fail(field + QStringLiteral(".set"), QStringLiteral("no \"-\" here"));
            StepAction a = proto;
            a.name = it.name;
            a.index = it.index;
            out.push_back(a);
        }
    }

    // The items a name or range stands for; each must be a control of one of `kinds` (any when empty).
    std::vector<InfoPage::Item> items(const QString& text, const QString& field, const std::vector<ql::Kind>& kinds) const
    {
        std::vector<InfoPage::Item> list;
        // Parse errors are reported again through r_ so that they name the field.
        try {
            list = parseStepItems(text);
        } catch (const ContentError& e) {
            r_.fail(field, QString::fromUtf8(e.what()));
        }
        for (const InfoPage::Item& it : list) {
            const QString key = ql::controlKey(it.name, it.index);
            const ql::ControlSpec* spec = content_.find(key);
            if (!spec)
                r_.fail(field, QStringLiteral("%1 is not a control").arg(key));
            if (!kinds.empty() && std::find(kinds.begin(), kinds.end(), spec->kind) == kinds.end())
                r_.fail(field, QStringLiteral("%1 is a %2, which this action does not suit")
                                                        .arg(key, ql::kindName(spec->kind)));
        }
        return list;
    }

    const ql::WindowContent& content_;
    ql::ContentReader r_;
};

} // namespace

PageScript readPageScript(const ql::WindowContent& content, const QJsonValue& script, const QString& field)
{
    // The script is not read from the content's own text: its faults name no line.
    return ScriptReader(content, ql::ContentReader(content.name + QStringLiteral(".json"), {}, QStringLiteral("page"))).script(script, field);
}

// All content is read and checked here, so content faults surface when the window object is built,
// not when it loads.
InfoPage::InfoPage(QString className, NavLayout nav, QString contentName)
    : PageWindow(std::move(className), std::move(contentName), nav)
{
    const ql::WindowContent& content = ql::windowContent(this->contentName());
    const QJsonObject& page = content.page;
    const ql::ContentReader r(content, QStringLiteral("page"));
    r.onlyKeys(page, {}, {"background", "counter", "bar", "steps", "load", "end", "buttons", "blink"});
    const auto given = [&page](const char* key) { return page.contains(QLatin1String(key)); };
    const auto value = [&page](const char* key) { return page.value(QLatin1String(key)); };

    // Without a "background" key the page is white.
    background_ = given("background") ? r.colour(value("background"), QStringLiteral("background")) : ql::RGB(255, 255, 255);
    if (given("counter"))
        counter_ = r.choice<Counter>(value("counter"), QStringLiteral("counter"),
                                     {{"StepCounter", Counter::Shared}, {"PageStep", Counter::Page}, {"none", Counter::None}});
    if (given("bar"))
        bar_ = r.choice<BarPicture>(value("bar"), QStringLiteral("bar"),
                                    {{"grey", BarPicture::Grey}, {"greyNoArrow", BarPicture::GreyNoArrow},
                                     {"blue", BarPicture::Blue}, {"blueNoArrow", BarPicture::BlueNoArrow}});
    if (given("end"))
        end_ = r.choice<End>(value("end"), QStringLiteral("end"), {{"arrowOff", End::ArrowOff}, {"barOnly", End::BarOnly}});

    const ScriptReader reader(content, r);
    const QJsonArray steps = given("steps") ? r.array(value("steps"), QStringLiteral("steps")) : QJsonArray();
    for (qsizetype i = 0; i < steps.size(); ++i)
        steps_.push_back(reader.script(steps[i], QStringLiteral("steps[%1]").arg(i)));
    // A page without a counter only knows whether it has revealed or not, so it can hold at most
    // one step.
    if (counter_ == Counter::None && steps_.size() > 1)
        r.fail(QStringLiteral("steps"), QStringLiteral("a page without a counter has one step"));
    if (given("load"))
        load_ = reader.script(value("load"), QStringLiteral("load"));

    // Button keys are element indices of the navigation array written as decimal strings: "6"
    // stands for Label3(6) under the default layout. The arrow is not excluded, and because
    // navButtonClicked checks buttons_ first, a script given for the arrow replaces the reveal.
    const QJsonObject buttons = given("buttons") ? r.object(value("buttons"), QStringLiteral("buttons")) : QJsonObject();
    for (auto it = buttons.constBegin(); it != buttons.constEnd(); ++it) {
        const QString field = QStringLiteral("buttons.") + it.key();
        bool ok = false;
        const int index = it.key().toInt(&ok);
        if (!ok || index < 0 || index > 32767 || !content.find(ql::controlKey(QString::fromLatin1(nav.array), static_cast<int16_t>(index))))
            r.fail(field, QStringLiteral("\"%1\" is not an element of %2").arg(it.key(), QLatin1String(nav.array)));
        if (index == nav.menu || index == nav.previous || index == nav.next)
            r.fail(field, QStringLiteral("%1 is a navigation button").arg(index));
        buttons_[static_cast<int16_t>(index)] = reader.script(it.value(), field);
    }

    if (given("blink")) {
        const QJsonObject blink = r.object(value("blink"), QStringLiteral("blink"));
        r.onlyKeys(blink, QStringLiteral("blink"), {"timer", "toggle", "phases"});
        blinkTimer_ = r.text(r.required(blink, QStringLiteral("blink"), "timer"), QStringLiteral("blink.timer"));
        const ql::ControlSpec* timer = content.find(blinkTimer_);
        if (!timer || timer->kind != ql::Kind::Timer)
            r.fail(QStringLiteral("blink.timer"), QStringLiteral("\"%1\" is not a timer of the window").arg(blinkTimer_));
        // "PageStep" makes the blink flip PageStep instead of BlinkOn.
        if (blink.contains(QLatin1String("toggle")))
            blinkOnPageStep_ = r.choice<bool>(blink.value(QLatin1String("toggle")), QStringLiteral("blink.toggle"),
                                              {{"BlinkOn", false}, {"PageStep", true}});
        // blinkTick reads phases 0 and 1 from this list.
        const QJsonArray phases = r.arrayAt(blink, QStringLiteral("blink"), "phases", 2);
        for (qsizetype i = 0; i < phases.size(); ++i)
            blinkPhases_.push_back(reader.script(phases[i], QStringLiteral("blink.phases[%1]").arg(i)));
        // The blink is driven by that timer's Timer event.
        onPlain(blinkTimer_ + QStringLiteral("_Timer"), [this] { blinkTick(); });
    }
}

int InfoPage::currentStep() const
{
    switch (counter_) {
    // An unset shared counter counts as 0.
    case Counter::Shared: return StepCounter.value_or(0);
    case Counter::Page: return PageStep;
    case Counter::None: return revealedSingleStep_ ? 1 : 0;
    }
    return 0;
}

void InfoPage::Form_Load()
{
    // The base load runs first and sets a white background, which the page's own background then
    // replaces.
    PageWindow::Form_Load();
    setBackColor(background_);
    if (bar_ != BarPicture::Grey) // the grey bar with the arrow came with the set-up
        showBar(bar_);
    // The counter is reset on every load, so revisiting a page starts the reveal again. The shared
    // StepCounter is reset as well.
    switch (counter_) {
    case Counter::Shared: StepCounter = 0; break;
    case Counter::Page: PageStep = 0; break;
    case Counter::None: revealedSingleStep_ = false; break;
    }
    run(load_);
}

void InfoPage::navButtonClicked(int16_t index)
{
    // A button's own script takes precedence over the arrow's reveal.
    if (auto it = buttons_.find(index); it != buttons_.end())
        run(it->second);
    else if (index == nav().arrow)
        revealStep();
}

namespace {

// Calls f with the control as the first of Ts that it is (the reader has checked that it is one).
template <class... Ts, class F> void asOneOf(ql::Control& c, F&& f)
{
    (void)(... || [&] {
        // The fold over || stops at the first type the control casts to, so f runs at most once,
        // and the order of Ts decides which overload is used. If the control is none of them,
        // nothing happens.
        auto* t = dynamic_cast<Ts*>(&c);
        if (t)
            f(*t);
        return t != nullptr;
    }());
}

} // namespace

void InfoPage::run(const PageScript& script)
{
    // Actions run in script order. Within a Set, properties are applied as caption, foreColor,
    // backColor, borderColor, picture, enabled.
    for (const StepAction& a : script) {
        switch (a.op) {
        case StepAction::Op::Show: control(a.name, a.index).setVisible(true); break;
        case StepAction::Op::Hide: control(a.name, a.index).setVisible(false); break;
        case StepAction::Op::Start: timer(a.name, a.index).setEnabled(true); break;
        case StepAction::Op::Stop: timer(a.name, a.index).setEnabled(false); break;
        case StepAction::Op::Set: {
            ql::Control& c = control(a.name, a.index);
            if (a.caption)
                asOneOf<ql::Label, ql::ButtonControl, ql::Frame>(c, [&](auto& x) { x.setCaption(*a.caption); });
            if (a.foreColor)
                asOneOf<ql::Label, ql::ButtonControl, ql::Frame>(c, [&](auto& x) { x.setForeColor(*a.foreColor); });
            if (a.backColor)
                asOneOf<ql::Label, ql::Shape, ql::ButtonControl, ql::PictureBox>(c, [&](auto& x) { x.setBackColor(*a.backColor); });
            if (a.borderColor)
                asOneOf<ql::Shape, ql::Line>(c, [&](auto& x) { x.setBorderColor(*a.borderColor); });
            if (a.picture) {
                // The picture is loaded before the cast is tried.
                const ql::Picture p = ql::LoadPicture(*a.picture);
                asOneOf<ql::Image, ql::PictureBox>(c, [&](auto& x) { x.setPicture(p); });
            }
            if (a.enabled)
                c.setEnabled(*a.enabled);
            break;
        }
        }
    }
}

void InfoPage::revealStep()
{
    // A page that keeps its arrow after the last step counts no further: the counter rests there.
    if (end_ == End::BarOnly && counter_ != Counter::None && currentStep() >= stepCount())
        return;
    // Without a counter the step stays 1, so the single step is steps_[0].
    int step = 1;
    switch (counter_) {
    case Counter::Shared:
        // An unset StepCounter becomes 1.
        StepCounter = StepCounter.value_or(0) + 1;
        step = *StepCounter;
        break;
    case Counter::Page:
        PageStep = ql::add16(PageStep, 1);
        step = PageStep;
        break;
    case Counter::None:
        // On a BarOnly page later clicks stop here. On an ArrowOff page it is RevealLastStep that
        // switches the arrow off.
        if (revealedSingleStep_ && end_ == End::BarOnly)
            return;
        revealedSingleStep_ = true;
        break;
    }
    // Another page may have moved the shared counter on: past the last step there is
    // nothing more to show.
    if (step < 1 || step > stepCount())
        return;
    // Steps are numbered from 1, so step 3 runs steps_[2].
    run(steps_[static_cast<size_t>(step - 1)]);
    afterStep(step);
    // On a BarOnly page further clicks are stopped by the first check in this method, because
    // currentStep() has reached stepCount().
    if (step == stepCount())
        RevealLastStep();
}

void InfoPage::RevealLastStep()
{
    // The bar keeps its blue or grey colour and only loses the arrow.
    const bool blue = bar_ == BarPicture::Blue || bar_ == BarPicture::BlueNoArrow;
    showBar(blue ? BarPicture::BlueNoArrow : BarPicture::GreyNoArrow);
    const QString array = QString::fromLatin1(nav().array);
    // The hasControl check lets a window without the arrow element skip disabling it.
    if (end_ == End::ArrowOff && hasControl(array, nav().arrow))
        label(array, nav().arrow).setEnabled(false);
}

void InfoPage::blinkTick()
{
    // The phase toggles between 0 and 1, then runs the phase it has just become: 0 becomes 1 and
    // runs blinkPhases_[1]. Any value other than 1 selects phase 0.
    int16_t& toggle = blinkOnPageStep_ ? PageStep : BlinkOn;
    toggle = static_cast<int16_t>((toggle + 1) % 2);
    run(blinkPhases_[static_cast<size_t>(toggle == 1 ? 1 : 0)]);
}

QUILLON_KIND_TEMPLATE(PageKind::Info, InfoPage)

} // namespace quillon
