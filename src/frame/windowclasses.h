// How the page table makes windows without naming a page: the templates and the window classes
// register themselves here, each with one line in its .cpp. A template that builds every page
// of a kind from its content alone registers for that kind (content/course.json names its
// pages with the kind "info" or "drag"):
//
//     QUILLON_KIND_TEMPLATE(PageKind::Info, InfoPage)
//
// The class takes the window class in its constructor. A window class with code of its own
// registers by name, and the course file names it with the kind "class":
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

#include "coursedata.h"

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

// Registers `make` as the template of every page of `kind` (info or drag); returns true.
bool registerKindTemplate(PageKind kind, WindowMaker make);
// The template of a kind, or nullptr.
WindowMaker registeredKindTemplate(PageKind kind);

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
#define QUILLON_WINDOW_MAKER(Class)                                                                                \
    [](const QString& name) -> std::unique_ptr<::ql::Form> { return std::make_unique<Class>(name); }
#define QUILLON_WINDOW_TEMPLATE(windowClass, Class)                                                                \
    namespace {                                                                                                    \
    [[maybe_unused]] const bool QUILLON_WINDOW_CLASS_JOIN(registeredWindowClass_, __LINE__) =                      \
        ::quillon::registerWindowClass(windowClass, QUILLON_WINDOW_MAKER(Class));                                  \
    }
#define QUILLON_KIND_TEMPLATE(kind, Class)                                                                         \
    namespace {                                                                                                    \
    [[maybe_unused]] const bool QUILLON_WINDOW_CLASS_JOIN(registeredKindTemplate_, __LINE__) =                     \
        ::quillon::registerKindTemplate(kind, QUILLON_WINDOW_MAKER(Class));                                        \
    }
