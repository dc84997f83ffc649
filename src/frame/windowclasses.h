// The window classes that have code of their own, registered by name. A class registers
// itself with one line in its .cpp, and the course file (content/course.json) names it with
// the kind "class":
//
//     QUILLON_WINDOW_CLASS("symbols", Symbols)
//
// The first argument is the window class as the course file spells it, the second the C++
// class, which must be default-constructible and derive from ql::Form. A class that serves
// several windows and takes the window class in its constructor registers each of them with
//
//     QUILLON_WINDOW_TEMPLATE("Shellsfilling", ShellMarkingPage)
#pragma once

#include <QString>
#include <QStringList>
#include <memory>

namespace ql {
class Form;
}

namespace quillon {

using WindowMaker = std::unique_ptr<ql::Form> (*)(const QString& windowClass);

// Registers `make` under `windowClass`; returns true so it can initialise a static. A name
// registered twice is kept as a fault and reported by registrationFaults().
bool registerWindowClass(const char* windowClass, WindowMaker make);
// The maker of a registered class, or nullptr.
WindowMaker registeredWindowClass(const QString& windowClass);
// Every registered window class, sorted.
QStringList registeredWindowClasses();
// Names registered more than once.
QStringList registrationFaults();

} // namespace quillon

#define QUILLON_WINDOW_CLASS_JOIN2(a, b) a##b
#define QUILLON_WINDOW_CLASS_JOIN(a, b) QUILLON_WINDOW_CLASS_JOIN2(a, b)
#define QUILLON_WINDOW_CLASS(windowClass, Class)                                                                   \
    namespace {                                                                                                    \
    [[maybe_unused]] const bool QUILLON_WINDOW_CLASS_JOIN(registeredWindowClass_, __LINE__) =                      \
        ::quillon::registerWindowClass(windowClass, [](const QString&) -> std::unique_ptr<::ql::Form> {           \
            return std::make_unique<Class>();                                                                      \
        });                                                                                                        \
    }
#define QUILLON_WINDOW_TEMPLATE(windowClass, Class)                                                                \
    namespace {                                                                                                    \
    [[maybe_unused]] const bool QUILLON_WINDOW_CLASS_JOIN(registeredWindowClass_, __LINE__) =                      \
        ::quillon::registerWindowClass(windowClass, [](const QString& name) -> std::unique_ptr<::ql::Form> {      \
            return std::make_unique<Class>(name);                                                                  \
        });                                                                                                        \
    }
