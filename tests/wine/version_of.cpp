// version-of FILE: prints what Explorer's file properties and a software inventory read of FILE's
// version resource, one "Name=value" a line (ProductName, ProductVersion, FileVersion,
// CompanyName, FileDescription, LegalCopyright), then its fixed file version. Exits 1 where FILE
// has no version resource. The installer check reads the installer's with it.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: version-of FILE\n");
    return 2;
  }
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeA(argv[1], &ignored);
  if (size == 0) {
    std::printf("no version resource\n");
    return 1;
  }
  std::vector<char> info(size);
  if (!GetFileVersionInfoA(argv[1], 0, size, info.data())) return 1;
  // The first language and code page the resource has its strings in (NSIS and the resource
  // compiler may pick different code pages).
  char block[16] = "040904B0";
  struct Translation {
    WORD language, codePage;
  }* translations = nullptr;
  UINT translationsLength = 0;
  if (VerQueryValueA(info.data(), "\\VarFileInfo\\Translation",
                     reinterpret_cast<void**>(&translations), &translationsLength) &&
      translationsLength >= sizeof(Translation)) {
    std::snprintf(block, sizeof block, "%04x%04x", translations[0].language,
                  translations[0].codePage);
  }
  for (const char* name : {"ProductName", "ProductVersion", "FileVersion", "CompanyName",
                           "FileDescription", "LegalCopyright"}) {
    char* value = nullptr;
    UINT length = 0;
    const std::string path = std::string("\\StringFileInfo\\") + block + "\\" + name;
    const bool found =
        VerQueryValueA(info.data(), path.c_str(), reinterpret_cast<void**>(&value), &length) &&
        length > 0;
    std::printf("%s=%s\n", name, found ? value : "");
  }
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  if (VerQueryValueA(info.data(), "\\", reinterpret_cast<void**>(&fixed), &length)) {
    std::printf("Fixed=%u.%u.%u.%u\n", static_cast<unsigned>(HIWORD(fixed->dwFileVersionMS)),
                static_cast<unsigned>(LOWORD(fixed->dwFileVersionMS)),
                static_cast<unsigned>(HIWORD(fixed->dwFileVersionLS)),
                static_cast<unsigned>(LOWORD(fixed->dwFileVersionLS)));
  }
  return 0;
}
