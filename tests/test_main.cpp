// Runs the tests headless, with one application for the whole run. A fault caught inside
// any handler fails the test that caused it.
#include "platform/dispatch.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ql::setFaultHook([](const QString& message) { ADD_FAILURE() << "fault in a handler: " << message.toStdString(); });
    return RUN_ALL_TESTS();
}
