#include "decoderwords.h"

#include <cstdio>
#include <cstring>

namespace ql {

namespace {

DecoderWords* innermost = nullptr; // the scope of the read now running
DecoderWords* passingOn = nullptr; // the scope whose passed-on message is being handled

bool isDecoders(const QMessageLogContext& context)
{
    const char* category = context.category ? context.category : "";
    return std::strcmp(category, "qt.gui.imageio") == 0 || std::strncmp(category, "qt.gui.imageio.", 15) == 0 ||
           std::strcmp(category, "qt.gui.icc") == 0;
}

} // namespace

DecoderWords::DecoderWords()
    : outer_(innermost)
    , outerPassingOn_(passingOn)
{
    innermost = this;
    passingOn = nullptr;
    previous_ = qInstallMessageHandler(handle);
}

DecoderWords::~DecoderWords()
{
    qInstallMessageHandler(previous_);
    innermost = outer_;
    passingOn = outerPassingOn_;
}

bool DecoderWords::ranOut() const
{
    for (const QString& words : said_)
        if (words.contains(QLatin1String("premature end"), Qt::CaseInsensitive))
            return true;
    return false;
}

void DecoderWords::handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!passingOn && innermost && isDecoders(context)) {
        innermost->said_.append(message);
        return;
    }
    // A message the handler before a scope sends back here goes on to the scope outside it.
    DecoderWords* scope = passingOn ? passingOn->outer_ : innermost;
    if (!scope || !scope->previous_) {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
        return;
    }
    DecoderWords* const before = passingOn;
    passingOn = scope;
    scope->previous_(type, context, message);
    passingOn = before;
}

} // namespace ql
