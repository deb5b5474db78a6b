// Asks Windows what the installer tests need to know, through what Microsoft documents for
// scripts: Windows Installer's automation interface and the shell's Shell.Application object.
// Writes one line "name=value" for each answer, and "fertig=1" last: a script that fails
// half-way still ends with exit code 0 under cscript.
// Usage: cscript //nologo frage.js produkt PRODUCTCODE   (the product's registration)
//        cscript //nologo frage.js verwandte UPGRADECODE (installed products of that code)
//        cscript //nologo frage.js ordner                (the folders an installer writes to)
var argumente = WScript.Arguments;

function sag(name, wert) {
  WScript.Echo(name + "=" + wert);
}

var installer = new ActiveXObject("WindowsInstaller.Installer");
var shell = new ActiveXObject("Shell.Application");

switch (argumente(0)) {
  case "produkt":
    // -1: unknown; 5: installed.
    var zustand = installer.ProductState(argumente(1));
    sag("ProductState", zustand);
    if (zustand === 5) {
      var namen = ["InstalledProductName", "Publisher", "VersionString", "ProductIcon"];
      for (var i = 0; i < namen.length; ++i) {
        sag(namen[i], installer.ProductInfo(argumente(1), namen[i]));
      }
    }
    break;
  case "verwandte":
    var produkte = installer.RelatedProducts(argumente(1));
    for (var j = 0; j < produkte.Count; ++j) {
      sag("ProductCode", produkte.Item(j));
    }
    break;
  case "ordner":
    // ShellSpecialFolderConstants: ssfPROGRAMFILES, ssfCOMMONPROGRAMS, ssfPROGRAMS.
    sag("ProgramFiles", shell.NameSpace(0x26).Self.Path);
    sag("CommonPrograms", shell.NameSpace(0x17).Self.Path);
    sag("Programs", shell.NameSpace(0x02).Self.Path);
    break;
  default:
    WScript.Echo("unknown question: " + argumente(0));
    WScript.Quit(2);
}
sag("fertig", 1);
