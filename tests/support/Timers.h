#pragma once

#include <QMetaObject>
#include <QTimer>

#include <gtest/gtest.h>

// Makes a pending timer run out now, as if its interval had passed: a single-shot timer stops,
// a repeating one goes on, and the timeout reaches its receivers before this returns.
inline void RunOutNow(QTimer& timer) {
  ASSERT_TRUE(timer.isActive()) << "no pending timer " << timer.objectName().toStdString();
  if (timer.isSingleShot())
    timer.stop();
  ASSERT_TRUE(QMetaObject::invokeMethod(&timer, "timeout", Qt::DirectConnection));
}
