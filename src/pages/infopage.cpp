#include "infopage.h"
#include "standinpage.h"

#include "frame/course.h"
#include "frame/pagetable.h"
#include "platform/color.h"
#include "platform/content.h"

#include <QFile>
#include <QJsonArray>
#include <QRegularExpression>

namespace quillon {

using ql::ContentError;

InfoPage::Item parseStepItem(const QString& text)
{
    static const QRegularExpression item(QStringLiteral(R"(^(-?)([A-Za-z_][A-Za-z0-9_]*)(?:\((\d+)\))?$)"));
    const auto m = item.match(text);
    if (!m.hasMatch())
        throw ContentError(QStringLiteral("not a step item: \"%1\"").arg(text));
    return {m.captured(2), m.captured(3).isEmpty() ? ql::kNoIndex : static_cast<int16_t>(m.captured(3).toInt()),
            m.captured(1).isEmpty()};
}

InfoPage::InfoPage(QString className, NavLayout nav) : PageWindow(std::move(className), {}, nav)
{
    const ql::WindowContent& content = ql::windowContent(contentName());
    const QJsonObject& page = content.page;
    const QString where = contentName() + QStringLiteral(".json: page: ");

    background_ = ql::parseColor(page.value(QLatin1String("background")).toString(QStringLiteral("RGB(255,255,255)")));
    const QString counter = page.value(QLatin1String("counter")).toString(QStringLiteral("none"));
    if (counter == QLatin1String("StepCounter"))
        counter_ = Counter::Shared;
    else if (counter == QLatin1String("PageStep"))
        counter_ = Counter::Page;
    else if (counter == QLatin1String("none"))
        counter_ = Counter::None;
    else
        throw ContentError(where + QStringLiteral("unknown counter \"%1\"").arg(counter));

    static const QHash<QString, BarPicture> bars = {{QStringLiteral("grey"), BarPicture::Grey},
                                                    {QStringLiteral("greyNoArrow"), BarPicture::GreyNoArrow},
                                                    {QStringLiteral("blue"), BarPicture::Blue},
                                                    {QStringLiteral("blueNoArrow"), BarPicture::BlueNoArrow}};
    const QString bar = page.value(QLatin1String("bar")).toString(QStringLiteral("grey"));
    if (!bars.contains(bar))
        throw ContentError(where + QStringLiteral("unknown bar \"%1\"").arg(bar));
    bar_ = bars.value(bar);

    for (const QJsonValue& step : page.value(QLatin1String("steps")).toArray()) {
        std::vector<Item> items;
        for (const QJsonValue& v : step.toArray()) {
            const Item it = parseStepItem(v.toString());
            if (!content.find(ql::controlKey(it.name, it.index)))
                throw ContentError(where + QStringLiteral("step item %1 is not a control").arg(v.toString()));
            items.push_back(it);
        }
        steps_.push_back(std::move(items));
    }
    if (counter_ == Counter::None && steps_.size() > 1)
        throw ContentError(where + QStringLiteral("a page without a counter has one step"));
}

int InfoPage::currentStep() const
{
    switch (counter_) {
    case Counter::Shared: return StepCounter.value_or(0);
    case Counter::Page: return PageStep;
    case Counter::None: return revealedSingleStep_ ? 1 : 0;
    }
    return 0;
}

void InfoPage::Form_Load()
{
    PageWindow::Form_Load();
    setBackColor(background_);
    if (bar_ != BarPicture::Grey) // the grey bar with the arrow came with the set-up
        showBar(bar_);
    switch (counter_) {
    case Counter::Shared: StepCounter = 0; break;
    case Counter::Page: PageStep = 0; break;
    case Counter::None: revealedSingleStep_ = false; break;
    }
}

void InfoPage::navButtonClicked(int16_t index)
{
    if (index == 4)
        revealStep();
}

void InfoPage::revealStep()
{
    int step = 1;
    switch (counter_) {
    case Counter::Shared:
        StepCounter = StepCounter.value_or(0) + 1;
        step = *StepCounter;
        break;
    case Counter::Page:
        PageStep = ql::add16(PageStep, 1);
        step = PageStep;
        break;
    case Counter::None: revealedSingleStep_ = true; break;
    }
    // Another page may have moved the shared counter on: past the last step there is
    // nothing more to show.
    if (step < 1 || step > stepCount())
        return;
    for (const Item& item : steps_[static_cast<size_t>(step - 1)])
        control(item.name, item.index).setVisible(item.show);
    afterStep(step);
    if (step == stepCount())
        RevealLastStep();
}

void InfoPage::RevealLastStep()
{
    const bool blue = bar_ == BarPicture::Blue || bar_ == BarPicture::BlueNoArrow;
    showBar(blue ? BarPicture::BlueNoArrow : BarPicture::GreyNoArrow);
    if (hasControl(QStringLiteral("Label3"), 4))
        label(QStringLiteral("Label3"), 4).setEnabled(false);
}

std::unique_ptr<ql::Form> makeInfoPage(const char* windowClass)
{
    const QString name = QString::fromLatin1(windowClass);
    if (QFile::exists(QStringLiteral(":/content/windows/%1.json").arg(name)))
        return std::make_unique<InfoPage>(name);
    return std::make_unique<StandInPage>(name);
}

} // namespace quillon
