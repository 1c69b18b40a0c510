// Test entry point: a QApplication on the offscreen platform and clean global state.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Each test process has a temporary folder of its own: resetting the options points
  // the working folder (the solver's files) at the temporary folder, and the tests run
  // side by side.
  QTemporaryDir propria(QDir::tempPath() + QStringLiteral("/trelix-testes-XXXXXX"));
  if (propria.isValid()) qputenv("TMPDIR", QFile::encodeName(propria.path()));
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
