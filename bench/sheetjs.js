// Reads every cell of a workbook's first sheet as text with SheetJS, and prints the milliseconds that took and the
// characters got. Node starting and loading the library are not counted.
//   node sheetjs.js MODULES_FOLDER WORKBOOK
const [modules, workbook] = process.argv.slice(2);
const XLSX = require(require.resolve("xlsx", { paths: [modules] }));

const start = process.hrtime.bigint();
const book = XLSX.readFile(workbook);
const rows = XLSX.utils.sheet_to_json(book.Sheets[book.SheetNames[0]], { header: 1, raw: false, defval: "" });
const milliseconds = Number(process.hrtime.bigint() - start) / 1e6;

let characters = 0;
for (const row of rows) for (const cell of row) characters += cell.length;
console.log(milliseconds, characters);
