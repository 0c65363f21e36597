"""Holds the 32-bit DLLs' export and import tables against what hosts and the platform library expect of them."""

import pathlib
import re
import subprocess
import unittest

BIN = pathlib.Path(__file__).resolve().parents[2] / "build/x86/bin"

SYSTEM_DLLS = set("advapi32 bcrypt comctl32 comdlg32 dwmapi gdi32 gdiplus imm32 kernel32 msimg32 msvcrt ole32 oleaut32 "
                  "shell32 shlwapi user32 uxtheme wininet ws2_32".split())


def headers(dll):
    return subprocess.check_output(["i686-w64-mingw32-objdump", "-p", BIN / dll], text=True)


def exports(dll):
    """Name -> ordinal."""
    text = headers(dll)
    base = int(re.search(r"Ordinal Base\s+(\d+)", text)[1])
    names = text.split("[Ordinal/Name Pointer] Table")[-1].split("\n\n")[0]
    return {name: base + int(index) for index, name in re.findall(r"\[\s*(\d+)\] (\S+)", names)}


def imports(dll):
    """Library -> the names and ordinals taken from it."""
    found = {}
    for library, table in re.findall(r"DLL Name: (\S+)\.(?:dll|DLL)\n.*\n((?:\t.+\n)+)", headers(dll)):
        rows = (line.split() for line in table.splitlines())
        found.setdefault(library.lower(), set()).update(
            int(address, 16) & 0xFFFF if name == "<none>" else name for address, _, name in rows)
    return found


class Tables(unittest.TestCase):
    def test_both_are_32_bit(self):
        for dll in ("ZupImport.dll", "QuarnExcel.dll"):
            self.assertIn("file format pei-i386", headers(dll))

    def test_the_module_exports_eight_functions_at_their_ordinals(self):
        self.assertEqual(exports("ZupImport.dll"), {
            "ZUP_ExcelImport": 1, "ZUP_ExcelImportMember": 2, "ZUP_ExcelExport": 3, "ZUP_ExcelExportData": 4,
            "ZUP_ExcelExportMember": 5, "ZUP_ExcelExternalImport": 6, "ZUP_ExcelImportData": 7,
            "ZUP_ExcelExportStatistic": 10})

    def test_the_module_imports_the_platform_library_and_otherwise_only_the_system(self):
        taken = imports("ZupImport.dll")
        self.assertEqual(taken.pop("pirraapi"), {
            11, 12, 14, 15, 112, 220, "FennSvcSvcFullList", "FennSvcMemberInsert", "FennSvcMemberAddService"})
        self.assertLessEqual(set(taken), SYSTEM_DLLS)

    def test_the_spreadsheet_library_exports_undecorated_names_and_imports_only_the_system(self):
        self.assertEqual(set(exports("QuarnExcel.dll")), set(
            "QEOpenRead QEOpenReadFile QEReadSheet QEReadRow QEReadCol QEGetCell QEClose "
            "QEOpenWrite QEOpenSheet QESetCell QESetStyle QESetFont QESave QEExecute".split()))
        self.assertLessEqual(set(imports("QuarnExcel.dll")), SYSTEM_DLLS)


unittest.main()
