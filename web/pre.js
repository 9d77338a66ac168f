// Runs inside the module before main(): the saves folder lives in the browser's IndexedDB.
// Every record is written by a rename over its old file (and the journal is removed by an unlink), so a
// flush after each of those puts every finished transaction on the browser's disk.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  // The browser's language reaches the game as a desktop's would (docs/languages.md).
  ENV.LANG = (navigator.language || '').replace('-', '_');
  FS.mkdir('/datos');
  FS.mount(IDBFS, {}, '/datos');
  addRunDependency('datos');
  FS.syncfs(true, function (err) {
    if (err) console.error('resortera: the saved games could not be read: ' + err);
    removeRunDependency('datos');
  });

  var flushing = false;
  var again = false;
  function flush() {
    if (flushing) { again = true; return; }
    flushing = true;
    FS.syncfs(false, function (err) {
      flushing = false;
      if (err) console.error('resortera: the game could not be saved: ' + err);
      if (Module.onSaved) Module.onSaved(!err);
      if (again) { again = false; flush(); }
    });
  }
  function underSaves(path) { return typeof path === 'string' && path.indexOf('/datos/') === 0; }
  var rename = FS.rename;
  FS.rename = function (from, to) {
    var r = rename.apply(this, arguments);
    if (underSaves(to)) flush();
    return r;
  };
  var unlink = FS.unlink;
  FS.unlink = function (path) {
    var r = unlink.apply(this, arguments);
    if (underSaves(path)) flush();
    return r;
  };
  Module.pendingSave = function () { return flushing || again; };
});

// The page's mute button: every sound context of the game stops or plays on.
Module.mute = function (muted) {
  if (typeof AL === 'undefined' || !AL.contexts) return;
  for (var id in AL.contexts) {
    var ctx = AL.contexts[id];
    if (ctx && ctx.audioCtx) muted ? ctx.audioCtx.suspend() : ctx.audioCtx.resume();
  }
};
