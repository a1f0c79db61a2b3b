// veltrano-curve under node: the program reads its language from the environment as it does
// natively (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), so those variables are handed on as node has
// them, and a variable node does not have is not set.
Module["preRun"] = (Module["preRun"] || []).concat(function () {
  ["LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"].forEach(function (name) {
    ENV[name] = process.env[name];
  });
});
