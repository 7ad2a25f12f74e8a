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

}  // namespace
