"""LibreOffice, reached through UNO on loopback, for the scripts that write and check the encrypted workbooks."""

import socket
import subprocess
import time

import uno
from com.sun.star.beans import PropertyValue


def prop(name, value):
    return PropertyValue(Name=name, Value=value)


class Office:
    """LibreOffice, reached through UNO."""

    def __init__(self, folder):
        with socket.socket() as probe:
            probe.bind(("127.0.0.1", 0))
            self.port = probe.getsockname()[1]
        self.process = subprocess.Popen(
            ["soffice", f"-env:UserInstallation={(folder / 'profile').as_uri()}", "--headless", "--norestore",
             f"--accept=socket,host=127.0.0.1,port={self.port};urp;"], stdin=subprocess.DEVNULL,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        local = uno.getComponentContext()
        resolver = local.ServiceManager.createInstanceWithContext("com.sun.star.bridge.UnoUrlResolver", local)
        for _ in range(120):
            try:
                context = resolver.resolve(f"uno:socket,host=127.0.0.1,port={self.port};urp;StarOffice.ComponentContext")
                break
            except Exception:
                time.sleep(0.5)
        else:
            raise RuntimeError("LibreOffice did not answer")
        self.desktop = context.ServiceManager.createInstanceWithContext("com.sun.star.frame.Desktop", context)

    def cells(self, path, password=None):
        """Every sheet's name and the text of each cell as LibreOffice shows it, or None where it opens nothing."""
        properties = [prop("Hidden", True), prop("ReadOnly", True)]
        if password:
            properties.append(prop("Password", password))
        try:
            document = self.desktop.loadComponentFromURL(path.as_uri(), "_blank", 0, tuple(properties))
        except Exception:
            return None
        if document is None:
            return None
        try:
            result = []
            for index in range(document.Sheets.Count):
                sheet = document.Sheets.getByIndex(index)
                cursor = sheet.createCursor()
                cursor.gotoEndOfUsedArea(False)
                end = cursor.RangeAddress
                result.append((sheet.Name, [[sheet.getCellByPosition(c, r).String for c in range(end.EndColumn + 1)]
                                            for r in range(end.EndRow + 1)]))
            return result
        finally:
            document.close(True)

    def close(self):
        try:
            self.desktop.terminate()
        except Exception:
            pass  # the bridge goes as LibreOffice ends
        try:
            self.process.wait(timeout=60)
        finally:
            if self.process.poll() is None:
                self.process.kill()
                self.process.wait()
