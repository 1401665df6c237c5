// The main of a Qt Test executable of several classes. Its first argument names the test class
// to run, and the rest go to Qt Test (test functions, -v2, -o and the like); ctest runs each class
// as a test of its own. Without a class, every class runs, one after another.
#include "tests/qt/test_classes.h"

#include <QApplication>
#include <QTest>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

std::map<std::string, MakeTestClass>& test_classes() {
    static std::map<std::string, MakeTestClass> classes;
    return classes;
}

} // namespace

bool register_test_class(const char* name, MakeTestClass make) {
    return test_classes().emplace(name, make).second;
}

int main(int argc, char* argv[]) {
    std::vector<char*> args(argv, argv + argc);
    std::vector<std::string> chosen;
    if (args.size() > 1 && args[1][0] != '-') {
        if (!test_classes().contains(args[1])) {
            std::fprintf(stderr, "%s: no test class %s; the classes are:\n", args[0], args[1]);
            for (const auto& [name, make] : test_classes()) {
                std::fprintf(stderr, "  %s\n", name.c_str());
            }
            return 2;
        }
        chosen.emplace_back(args[1]);
        args.erase(args.begin() + 1);
    } else {
        for (const auto& [name, make] : test_classes()) {
            chosen.push_back(name);
        }
    }
    args.push_back(nullptr);
    int count = int(args.size()) - 1;

    // As QTEST_MAIN sets up a Qt Widgets test.
    QApplication app(count, args.data());
    QApplication::setAttribute(Qt::AA_Use96Dpi, true);
    int status = 0;
    for (const std::string& name : chosen) {
        const auto test = test_classes().at(name)();
        if (QTest::qExec(test.get(), count, args.data()) != 0) {
            status = 1;
        }
    }
    return status;
}
