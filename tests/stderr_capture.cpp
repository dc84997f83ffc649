/*
 * Captures stderr around a callback: descriptor 2 is pointed at a file in a temporary directory,
 * restored afterwards, and the file's bytes are returned as local 8-bit text.
 */
#include "stderr_capture.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <unistd.h>

namespace testing_quillon {

QString stderrDuring(const std::function<void()>& run)
{
    // Flushing before and after the swap puts buffered text on the right side of it.
    std::fflush(stderr);
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("stderr")));
    const int saved = dup(STDERR_FILENO);
    FILE* sink = std::fopen(path.constData(), "w");
    dup2(fileno(sink), STDERR_FILENO);
    run();
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    std::fclose(sink);
    QFile f(QString::fromLocal8Bit(path));
    f.open(QIODevice::ReadOnly);
    return QString::fromLocal8Bit(f.readAll());
}

} // namespace testing_quillon
