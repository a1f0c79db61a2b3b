// The page's start: its script wires the controls, then the program's module is started once the
// page has shown its first frame: the WebAssembly is in the page itself, so the page works from
// the disc.
var Module = {
  print: (s) => console.log(s),
  printErr: (s) => console.error(s),
};
VeltranoPage.start();
requestAnimationFrame(() =>
  setTimeout(() => {
    const text = atob(document.getElementById("wasm").textContent.trim());
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i);
    Module.wasmBinary = bytes;
    const program = document.createElement("script");
    program.textContent = document.getElementById("program").textContent;
    document.body.appendChild(program);
  }, 0)
);
