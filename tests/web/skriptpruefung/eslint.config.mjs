// ESLint's recommended rules over the page's JavaScript (toolkit/web/*.js), each file with the
// globals of where it runs.
import js from "@eslint/js";
import globals from "globals";

export default [
  js.configs.recommended,
  // The page's two scripts and the program's element layer run in the browser, as scripts.
  {
    files: ["**/seite.js", "**/kopf.js", "**/knoten.js"],
    languageOptions: { sourceType: "script", globals: globals.browser },
  },
  // The page's script follows the program's, which defines its factory.
  {
    files: ["**/seite.js"],
    languageOptions: { globals: { subnetzmaske_laden: "readonly" } },
  },
  // The element layer is a library of Emscripten's: made into functions of the program, which
  // has its module and runtime.
  {
    files: ["**/knoten.js"],
    languageOptions: {
      globals: {
        LibraryManager: "readonly",
        mergeInto: "readonly",
        Module: "readonly",
        UTF8ToString: "readonly",
      },
    },
  },
  // The form made at build time, on Node.js.
  {
    files: ["**/form_vorab.js"],
    languageOptions: { sourceType: "commonjs", globals: globals.node },
  },
];
