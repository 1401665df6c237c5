// The Qt Test classes of one test executable, by class name. Each class lives in a file of its
// own and registers itself with SEALWRIGHT_TEST_CLASS; the executable's main
// (test_classes_main.cpp) runs the class named by its first argument, or every class.
#pragma once

#include <QObject>
#include <memory>

using MakeTestClass = std::unique_ptr<QObject> (*)();
bool register_test_class(const char* name, MakeTestClass make);

// Registers Class under its own name.
#define SEALWRIGHT_TEST_CLASS(Class)                                                               \
    namespace {                                                                                    \
    [[maybe_unused]] const bool registered_##Class = register_test_class(                          \
        #Class, []() -> std::unique_ptr<QObject> { return std::make_unique<Class>(); });           \
    }
