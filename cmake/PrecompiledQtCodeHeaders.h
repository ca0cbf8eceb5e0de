// The precompiled header of the Qt-linked code (the platform layer, the document, the view and the
// core): the standard headers, and under clang the Qt classes the platform layer's files use most.
// g++ would load all of Qt's part in every file, most of which use none of it.
#pragma once

#include "cmake/PrecompiledCodeHeaders.h"

#ifdef __clang__
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWidget>
#endif
