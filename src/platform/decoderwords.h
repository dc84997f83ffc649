// What the image decoders say while a picture is read.
#pragma once

#include <QStringList>
#include <QtGlobal>

namespace ql {

// For its lifetime, the messages Qt's image readers log (the categories qt.gui.imageio and
// below, and qt.gui.icc for a file's colour profile) are gathered here instead of printed;
// every other message goes on to the handler installed before, which is put back however the
// scope is left. One made while another lives gathers the words of its own read, and passes
// the rest on through the outer one. For reads on the GUI thread, one scope inside another.
class DecoderWords {
public:
    DecoderWords();
    ~DecoderWords();
    DecoderWords(const DecoderWords&) = delete;
    DecoderWords& operator=(const DecoderWords&) = delete;

    const QStringList& said() const { return said_; }
    // Whether the decoder says its data ran out before the picture was complete (libjpeg:
    // "premature end of data segment", "Premature end of JPEG file"); it then fills the rest
    // with grey.
    bool ranOut() const;

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message);

    QStringList said_;
    DecoderWords* outer_;
    DecoderWords* outerPassingOn_;
    QtMessageHandler previous_;
};

} // namespace ql
