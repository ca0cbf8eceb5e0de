// The headers that the test files parse most: GoogleTest and the standard headers they use, and
// for clang also Qt Test with the widget classes the tests drive. Compiled once into the
// precompiled header that every test executable shares (tests/CMakeLists.txt). g++ loads a
// precompiled header whole, at a cost above that of parsing Qt's headers in the few files that
// use them; clang reads only what a file uses. Project headers stay out, so changing one
// rebuilds only the files that include it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#ifdef __clang__
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <utility>
#endif
