// Precompiled header of ruvo_core: the Qt headers nearly every form includes.
#pragma once
#ifdef __cplusplus
#include <QtCore>
#include <QtGui>
#include <QtWidgets>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>
#endif
