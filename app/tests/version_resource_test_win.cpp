// What Explorer and the installed programs list read of the program: its product name, version
// and description, from its version resource.
#include <gtest/gtest.h>
#include <windows.h>

#include <QCoreApplication>
#include <QDir>
#include <vector>

namespace {

QString VersionString(const std::vector<char>& info, const wchar_t* name) {
  wchar_t* value = nullptr;
  UINT length = 0;
  const std::wstring path = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
  if (!VerQueryValueW(info.data(), path.c_str(), reinterpret_cast<void**>(&value), &length)) {
    return {};
  }
  return QString::fromWCharArray(value, static_cast<int>(length) - 1);
}

TEST(VersionResource, NamesTheProductItsVersionAndWhatItDoes) {
  // The program is built beside this test's folder.
  const std::wstring program = QDir::toNativeSeparators(QCoreApplication::applicationDirPath() +
                                                        QStringLiteral("/../rqn-product-info.exe"))
                                   .toStdWString();
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(program.c_str(), &ignored);
  ASSERT_GT(size, 0u) << "no version resource";
  std::vector<char> info(size);
  ASSERT_TRUE(GetFileVersionInfoW(program.c_str(), 0, size, info.data()));
  EXPECT_EQ(VersionString(info, L"ProductName"), QStringLiteral("RQN+ Product Info"));
  EXPECT_EQ(VersionString(info, L"ProductVersion"), QStringLiteral("1.1.0"));
  EXPECT_EQ(VersionString(info, L"FileVersion"), QStringLiteral("1.1.0"));
  EXPECT_FALSE(VersionString(info, L"FileDescription").isEmpty());

  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
  EXPECT_EQ(HIWORD(fixed->dwFileVersionMS), 1u);
  EXPECT_EQ(LOWORD(fixed->dwFileVersionMS), 1u);
  EXPECT_EQ(HIWORD(fixed->dwFileVersionLS), 0u);
}

// The icon Explorer, the title bar and the taskbar take from the program: every size Windows
// asks for, at 32-bit colour, read from the program's own resources.
TEST(VersionResource, TheProgramCarriesItsIconAtEverySizeWindowsUses) {
  const std::wstring program = QDir::toNativeSeparators(QCoreApplication::applicationDirPath() +
                                                        QStringLiteral("/../rqn-product-info.exe"))
                                   .toStdWString();
  const HMODULE module = LoadLibraryExW(program.c_str(), nullptr,
                                        LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  ASSERT_NE(module, nullptr);
  const HRSRC found = FindResourceW(module, L"IDI_ICON1", reinterpret_cast<LPCWSTR>(RT_GROUP_ICON));
  ASSERT_NE(found, nullptr) << "no icon group";
  const auto* group = static_cast<const BYTE*>(LockResource(LoadResource(module, found)));
  ASSERT_NE(group, nullptr);
  // GRPICONDIR: reserved, type, count (16 bits each), then 14-byte entries: width, height,
  // colours, reserved, planes (16), bit count (16), bytes (32), id (16). A width of 0 is 256.
  const int count = group[4] | group[5] << 8;
  std::vector<int> sizes;
  for (int i = 0; i < count; ++i) {
    const BYTE* entry = group + 6 + 14 * i;
    sizes.push_back(entry[0] == 0 ? 256 : entry[0]);
    EXPECT_EQ(entry[6] | entry[7] << 8, 32) << "bits per pixel, entry " << i;
  }
  FreeLibrary(module);
  EXPECT_EQ(sizes, (std::vector<int>{16, 24, 32, 48, 64, 256}));
}

}  // namespace
