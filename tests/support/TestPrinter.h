// A printer for the tests: Wine's PostScript driver with a page description of our own, made the
// default printer; the job goes into a file. Removed again afterwards.
#pragma once

inline constexpr wchar_t kTestPrinter[] = L"Velmor Test Printer";

void RemoveTestPrinter();

class TestPrinter {
 public:
  TestPrinter();
  ~TestPrinter();
  TestPrinter(const TestPrinter&) = delete;
  TestPrinter& operator=(const TestPrinter&) = delete;
  bool ok = false;
};
