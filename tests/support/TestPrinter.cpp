#include "TestPrinter.h"

#include <windows.h>
#include <winspool.h>

#include <string>

#include "Printer.h"
#include "Scratch.h"
#include "Win32Text.h"

namespace {

constexpr const char* kPageDescription = R"ppd(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "GENERIC.PPD"
*Manufacturer: "Velmor"
*Product: "(Test Printer)"
*ModelName: "Velmor Test Printer"
*ShortNickName: "Velmor Test Printer"
*NickName: "Velmor Test Printer"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: True
*DefaultColorSpace: RGB
*FileSystem: False
*Throughput: "1"
*TTRasterizer: Type42
*DefaultResolution: 300dpi
*OpenUI *PageSize: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize[595 842]/ImagingBBox null>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: A4
*PageRegion A4/A4: "<</PageSize[595 842]/ImagingBBox null>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: A4
*ImageableArea A4/A4: "18 36 577 806"
*DefaultPaperDimension: A4
*PaperDimension A4/A4: "595 842"
*DefaultFont: Courier
*Font Courier: Standard "(002.004S)" Standard ROM
*Font Helvetica: Standard "(001.006S)" Standard ROM
)ppd";

}  // namespace

void RemoveTestPrinter() {
  HANDLE h = nullptr;
  PRINTER_DEFAULTSW access = {nullptr, nullptr, PRINTER_ALL_ACCESS};
  if (OpenPrinterW(const_cast<wchar_t*>(kTestPrinter), &h, &access)) {
    DeletePrinter(h);
    ClosePrinter(h);
  }
}

TestPrinter::TestPrinter() {
  wchar_t dir[MAX_PATH] = {};
  DWORD n = 0;
  GetPrinterDriverDirectoryW(nullptr, nullptr, 1, reinterpret_cast<BYTE*>(dir), sizeof dir, &n);
  const std::wstring version3 = std::wstring(dir) + L"\\3";
  CreateDirectoryW(version3.c_str(), nullptr);
  WriteAll(rt::Narrow(version3) + "\\velmor.ppd", kPageDescription);
  DRIVER_INFO_3W driver = {};
  driver.cVersion = 3;
  driver.pName = const_cast<wchar_t*>(L"Wine PostScript Driver");
  driver.pDriverPath = const_cast<wchar_t*>(L"wineps.drv");
  driver.pDataFile = const_cast<wchar_t*>(L"velmor.ppd");
  driver.pConfigFile = const_cast<wchar_t*>(L"wineps.drv");
  RemoveTestPrinter();
  DeletePrinterDriverW(nullptr, nullptr, driver.pName);  // one that an earlier run left, with its files
  AddPrinterDriverW(nullptr, 3, reinterpret_cast<BYTE*>(&driver));
  PRINTER_INFO_2W info = {};
  info.pPrinterName = const_cast<wchar_t*>(kTestPrinter);
  info.pPortName = const_cast<wchar_t*>(L"FILE:");
  info.pDriverName = driver.pName;
  info.pPrintProcessor = const_cast<wchar_t*>(L"WinPrint");
  info.pDatatype = const_cast<wchar_t*>(L"RAW");
  HANDLE h = AddPrinterW(nullptr, 2, reinterpret_cast<BYTE*>(&info));
  ok = h != nullptr;
  if (h) ClosePrinter(h);
  SetDefaultPrinterW(kTestPrinter);
}

TestPrinter::~TestPrinter() {
  ui::Printer::Get().SetDc(nullptr);
  ui::Printer::Get().OutputFile.clear();
  RemoveTestPrinter();
}
