// The level editor's page: one level document in memory, painted cell by cell, checked by the
// game's linter and drawn by the game after every change, rated by the bot, saved as the file.
"use strict";

const $ = (id) => document.getElementById(id);
const CELL = 56;  // on-screen cell, px; the game draws cells 100 px apart

const OBJECTIVES = {
  score: { key: "scoreObjective", count: "targetScore" },
  jelly: { key: "jellyObjective", count: "jellyToRemove" },
  scarecrows: { key: "skullObjective", count: "numberOfSkullPiecesToRemove" },
  diamonds: { key: "itemObjective", count: "numberOfItemsToBringDown" },
  digging: { key: "diggingObjective", count: "numberOfRowsUnderVisibleBoard" },
  recipe: { key: "recipeObjective", count: "jsonVersion" },
};
const BOOSTS = ["preBoostThreeMoves", "preBoostSupergems", "preBoostColorSplash"];

const state = {
  level: 1,
  doc: null,
  undo: [],
  redo: [],
  brush: null,        // {layer, code}
  tool: null,         // "portal" | "unportal"
  portalEntry: null,  // {row, col} while a portal waits for its exit
  palette: null,      // {png, entries, cells}
  problems: [],
  rating: null,
  version: 0,        // counts the changes, so a rating or a check of an older version is known
  savedVersion: 0,   // the version last opened or saved
  ratingId: null,    // the rating running on the server
};

// --- talking to the server ---

async function api(method, path, body) {
  const response = await fetch(path, {
    method,
    headers: body === undefined ? {} : { "Content-Type": "application/json" },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  const data = await response.json().catch(() => ({ error: "the editor's server did not answer" }));
  if (!response.ok) throw new Error(data.error || response.statusText);
  return data;
}

function say(text, isError = false) {
  $("status").textContent = text;
  $("status").className = isError ? "error" : "";
}

// --- the document ---

const board = () => state.doc.board;
const rowCount = () => board().tiles.length;
const width = () => board().visibleSize.width;

function objectiveOf(doc) {
  for (const [name, o] of Object.entries(OBJECTIVES)) {
    if (doc[o.key] && doc[o.key][o.count] >= 1) return name;
  }
  return "score";
}

function blankLevel() {
  const rows = 9, cols = 7;
  return {
    board: {
      visibleSize: { width: cols, height: rows },
      tiles: Array.from({ length: rows }, () => Array(cols).fill("X")),
      pieces: Array.from({ length: rows }, () => Array(cols).fill("@")),
    },
    gemSpawnChance: { G: 20, R: 20, Y: 20, P: 20, B: 20 },
    moveLimitObjective: { moveLimit: 20 },
    scoreObjective: { targetScore: 10000 },
    levelMasteryScore1: 10000,
    levelMasteryScore2: 20000,
    levelMasteryScore3: 30000,
    boosts: Object.fromEntries(BOOSTS.map((b) => [b, { enabled: 1 }])),
  };
}

// Every change goes through here: one undo step, then the checks and the preview.
function change(edit) {
  const before = JSON.stringify(state.doc);
  edit(state.doc);
  if (JSON.stringify(state.doc) === before) return refresh();
  state.undo.push(before);
  state.redo = [];
  ++state.version;
  refresh();
}

function restore(from, to) {
  if (!from.length) return;
  to.push(JSON.stringify(state.doc));
  state.doc = JSON.parse(from.pop());
  ++state.version;
  refresh();
}

const unsaved = () => state.doc && state.version !== state.savedVersion;

// The level in memory is replaced: its unsaved changes go only when the designer says so.
function mayDiscard() {
  return !unsaved() || window.confirm(`Level ${state.level} has changes that are not saved. Discard them?`);
}

function loaded(level, doc) {
  stopRating();
  state.level = level;
  state.doc = doc;
  state.undo = [];
  state.redo = [];
  state.savedVersion = ++state.version;
  state.rating = null;
  $("rating").textContent = "";
  $("take-stars").hidden = true;
  refresh();
}

function setRows(rows) {
  const b = board();
  // Portal exits count upwards from the last row: rows added or taken at the bottom move them.
  const added = rows - b.tiles.length;
  b.tiles.forEach((row) => row.forEach((code, c) => {
    const m = /^([^>]*)>\s*(-?\d+)\s*,\s*(-?\d+)\s*$/.exec(code);
    if (m) row[c] = `${m[1]}>${m[2]},${Number(m[3]) + added}`;
  }));
  while (b.tiles.length < rows) {
    b.tiles.push(Array(width()).fill("X"));
    b.pieces.push(Array(width()).fill("@"));
  }
  b.tiles.length = rows;
  b.pieces.length = rows;
}

function setWidth(cols) {
  const b = board();
  for (const grid of [b.tiles, b.pieces]) {
    for (const row of grid) {
      while (row.length < cols) row.push(grid === b.tiles ? "X" : "@");
      row.length = cols;
    }
  }
  b.visibleSize.width = cols;
}

// --- the palette: the game's own pictures, cut out of one drawn board ---

function cropStyle(entry, size) {
  const p = state.palette;
  const cell = p.cells.find((c) => c.row === entry.row && c.col === entry.col);
  if (!cell) return "";
  const scale = size / 100;
  return `background-image:url(${p.png});background-size:${p.width * scale}px ${p.height * scale}px;` +
    `background-position:${-(cell.x - 50) * scale}px ${-(cell.y - 50) * scale}px`;
}

// The palette entry that draws a code: itself, or its kind (a "GM2" is drawn as a "G"). A "D"
// piece is a stone on stone ground or jelly and a scarecrow elsewhere, as the game reads it.
function entryFor(layer, code, tile = "X") {
  const ground = /^[AaJj]/.test(tile) ? "A" : "X";
  const entries = state.palette.entries.filter((e) => e.layer === layer && (layer === "tile" || !code.startsWith("D") || e.ground === ground));
  const bare = layer === "tile" ? code.split(">")[0].trim() : code;
  return entries.find((e) => e.code === bare) ||
    entries.find((e) => bare && e.code[0] === bare[0] && (layer === "tile" || e.ground === "X")) ||
    entries.find((e) => e.code === (layer === "tile" ? "X" : " "));
}

function buildPalette() {
  for (const layer of ["tile", "piece"]) {
    const holder = $(layer === "tile" ? "tile-palette" : "piece-palette");
    holder.innerHTML = "";
    for (const entry of state.palette.entries.filter((e) => e.layer === layer)) {
      const swatch = document.createElement("button");
      swatch.className = "swatch";
      swatch.title = `${entry.label} ("${entry.code}")`;
      swatch.dataset.layer = layer;
      swatch.dataset.code = entry.code;
      swatch.dataset.ground = entry.ground;
      swatch.setAttribute("style", cropStyle(entry, 40));
      if (entry.code.startsWith("@")) swatch.classList.add("random");
      swatch.onclick = () => choose({ layer, code: entry.code, ground: entry.ground }, swatch);
      holder.appendChild(swatch);
    }
  }
}

function choose(brush, element, tool = null) {
  state.brush = brush;
  state.tool = tool;
  state.portalEntry = null;
  document.querySelectorAll(".swatch, .tool").forEach((e) => e.classList.toggle("chosen", e === element));
}

// --- painting ---

function paint(row, col) {
  if (state.tool === "portal") return portalClick(row, col);
  if (state.tool === "unportal") {
    const code = board().tiles[row][col];
    if (code.includes(">")) change(() => { board().tiles[row][col] = code.split(">")[0]; });
    return;
  }
  const brush = state.brush;
  if (!brush) return;
  const b = board();
  if (brush.layer === "tile") {
    const portal = b.tiles[row][col].includes(">") ? ">" + b.tiles[row][col].split(">")[1] : "";
    b.tiles[row][col] = brush.code + (brush.code ? portal : "");
  } else {
    b.pieces[row][col] = brush.code;
    // A "D" is a stone on stone ground or jelly and a scarecrow elsewhere: the ground follows the
    // brush (a scarecrow cannot stand on jelly: the jelly stays, and the piece is a stone).
    const tile = b.tiles[row][col];
    if (brush.ground === "A" && !/^[AaJj]/.test(tile)) b.tiles[row][col] = "A" + tile.replace(/^[A-Za-z]*/, "");
    if (brush.ground === "X" && brush.code.startsWith("D") && /^[Aa]/.test(tile)) b.tiles[row][col] = "X" + tile.replace(/^[A-Za-z]*/, "");
  }
}

function portalClick(row, col) {
  if (!state.portalEntry) {
    state.portalEntry = { row, col };
    say(`Portal entry at row ${row}, column ${col}: now click its exit.`);
    renderBoard();
    return;
  }
  const entry = state.portalEntry;
  state.portalEntry = null;
  change(() => {
    const letters = board().tiles[entry.row][entry.col].split(">")[0] || "X";
    // The exit row counts upwards from the last file row.
    board().tiles[entry.row][entry.col] = `${letters}>${col},${rowCount() - 1 - row}`;
  });
  say("Portal placed.");
}

// --- drawing the board ---

function portals() {
  const list = [];
  board().tiles.forEach((row, r) => row.forEach((code, c) => {
    const m = /^[^>]*>\s*(-?\d+)\s*,\s*(-?\d+)\s*$/.exec(code);
    if (m) list.push({ from: { row: r, col: c }, to: { row: rowCount() - 1 - Number(m[2]), col: Number(m[1]) } });
  }));
  return list;
}

function renderBoard() {
  const holder = $("board");
  holder.innerHTML = "";
  holder.style.gridTemplateColumns = `repeat(${width()}, ${CELL}px)`;
  const faults = new Map();
  for (const p of state.problems) {
    if (!p.grid) continue;
    for (let c = 0; c < width(); ++c) {
      if (p.col === c || p.col === -1) {
        const key = `${p.row},${c}`;
        faults.set(key, (faults.get(key) || []).concat(p.reason));
      }
    }
  }
  const portalMarks = new Map();
  portals().forEach((p, i) => {
    portalMarks.set(`${p.from.row},${p.from.col}`, `${i + 1}↓`);
    portalMarks.set(`${p.to.row},${p.to.col}`, (portalMarks.get(`${p.to.row},${p.to.col}`) || "") + `${i + 1}↑`);
  });
  const visible = board().visibleSize.height;
  board().tiles.forEach((row, r) => row.forEach((tile, c) => {
    const piece = board().pieces[r][c] ?? " ";
    const cell = document.createElement("div");
    cell.className = "cell";
    cell.dataset.row = r;
    cell.dataset.col = c;
    if (r >= visible) cell.classList.add("below");
    if (r === visible - 1 && rowCount() > visible) cell.classList.add("visible-edge");
    const tileEntry = entryFor("tile", tile);
    cell.setAttribute("style", cropStyle(tileEntry, CELL));
    if (piece.trim()) {
      const layer = document.createElement("div");
      layer.className = "piece";
      layer.setAttribute("style", cropStyle(entryFor("piece", piece, tile), CELL - 10));
      // The game draws a random pet in a colour of its own choosing: say it is random.
      if (piece.startsWith("@")) layer.classList.add("random");
      cell.appendChild(layer);
    }
    const shown = `${tile.split(">")[0]}${piece.trim() ? " " + piece : ""}`;
    if (tileEntry.code !== tile.split(">")[0] || (piece.trim() && entryFor("piece", piece, tile).code !== piece)) {
      const code = document.createElement("span");
      code.className = "code";
      code.textContent = shown;
      cell.appendChild(code);
    }
    const mark = portalMarks.get(`${r},${c}`);
    if (mark) {
      const badge = document.createElement("span");
      badge.className = "portal";
      badge.textContent = mark;
      cell.appendChild(badge);
    }
    const reasons = faults.get(`${r},${c}`);
    cell.title = `row ${r}, column ${c}: tile "${tile}", piece "${piece}"` + (reasons ? "\n" + reasons.join("\n") : "");
    if (reasons) {
      cell.classList.add("fault");
      cell.dataset.reason = reasons.join("\n");
    }
    if (state.portalEntry && state.portalEntry.row === r && state.portalEntry.col === c) cell.classList.add("highlight");
    holder.appendChild(cell);
  }));
}

function renderProblems() {
  const list = $("problems");
  list.innerHTML = "";
  $("problem-count").textContent = state.problems.length ? `(${state.problems.length})` : "— none";
  for (const p of state.problems) {
    const item = document.createElement("li");
    item.textContent = `${p.place}: ${p.reason}`;
    if (p.grid) {
      item.className = "cell-problem";
      item.onclick = () => {
        document.querySelectorAll(".cell.highlight").forEach((e) => e.classList.remove("highlight"));
        const selector = p.col >= 0 ? `.cell[data-row="${p.row}"][data-col="${p.col}"]` : `.cell[data-row="${p.row}"]`;
        document.querySelectorAll(selector).forEach((e) => e.classList.add("highlight"));
      };
    }
    list.appendChild(item);
  }
}

// --- the settings form ---

function renderSettings() {
  const d = state.doc;
  $("level-number").value = state.level;
  $("width").value = width();
  $("height").value = board().visibleSize.height;
  $("rows").value = rowCount();
  $("moves").value = d.moveLimitObjective?.moveLimit ?? 0;
  const kind = objectiveOf(d);
  $("objective").value = kind;
  const o = OBJECTIVES[kind];
  $("target").value = d[o.key]?.[o.count] ?? 0;
  $("target-label").hidden = kind === "recipe";
  $("recipe-label").hidden = kind !== "recipe";
  $("item-label").hidden = kind !== "diamonds";
  $("recipe").value = (d.recipeObjective?.recipes || []).map((r) => `${r.color}:${r.count}`).join(", ");
  $("item-min").value = d.itemObjective?.itemMinValue ?? 0;
  $("item-max").value = d.itemObjective?.itemMaxValue ?? 0;
  for (const colour of ["G", "R", "Y", "P", "B"]) $(`spawn-${colour}`).value = d.gemSpawnChance?.[colour] ?? 0;
  for (const n of [1, 2, 3]) $(`star-${n}`).value = d[`levelMasteryScore${n}`] ?? 0;
  for (const b of BOOSTS) $(`boost-${b}`).checked = !d.boosts || !!d.boosts[b]?.enabled;
}

function readNumber(id) {
  const n = Math.trunc(Number($(id).value));
  return Number.isFinite(n) ? n : 0;
}

function bindSettings() {
  const on = (id, edit) => $(id).addEventListener("change", () => change(edit));
  on("width", () => setWidth(Math.max(1, Math.min(9, readNumber("width")))));
  on("height", (d) => { d.board.visibleSize.height = Math.max(1, readNumber("height")); });
  on("rows", () => setRows(Math.max(1, Math.min(64, readNumber("rows")))));
  on("moves", (d) => { d.moveLimitObjective = { moveLimit: readNumber("moves") }; });
  // A new kind starts from what the board holds for it (its jelly, its scarecrows, the rows
  // below the visible ones) or a plain default; the other fields edit the kind on show.
  const countOnBoard = (test) => board().tiles.reduce((n, row, r) => n + row.filter((t, c) => test(t, board().pieces[r][c])).length, 0);
  const defaultTarget = (kind) => ({
    score: 10000,
    jelly: countOnBoard((t) => /^[Jj]/.test(t)),
    scarecrows: countOnBoard((t, p) => /^[Dd]/.test(p) && !/^[AaJj]/.test(t)),
    diamonds: 3,
    digging: rowCount() - board().visibleSize.height,
  }[kind]);
  $("objective").addEventListener("change", () => change((d) => {
    for (const o of Object.values(OBJECTIVES)) delete d[o.key];
    const kind = $("objective").value;
    const o = OBJECTIVES[kind];
    if (kind === "recipe") d.recipeObjective = { jsonVersion: 1, recipes: [{ color: "G", count: 10 }] };
    else d[o.key] = { [o.count]: Math.max(1, defaultTarget(kind)) };
    if (kind === "diamonds") Object.assign(d.itemObjective, { itemMinValue: 1, itemMaxValue: 2 });
  }));
  const setObjective = (d) => {
    for (const o of Object.values(OBJECTIVES)) delete d[o.key];
    const kind = $("objective").value;
    const o = OBJECTIVES[kind];
    if (kind === "recipe") {
      const recipes = $("recipe").value.split(",").map((s) => s.trim()).filter(Boolean).map((s) => {
        const [color, count] = s.split(":");
        return { color: (color || "").trim(), count: Math.trunc(Number(count)) || 0 };
      });
      d.recipeObjective = { jsonVersion: Math.max(1, recipes.length), recipes };
    } else {
      d[o.key] = { [o.count]: Math.max(1, readNumber("target")) };
      if (kind === "diamonds") Object.assign(d.itemObjective, { itemMinValue: readNumber("item-min"), itemMaxValue: readNumber("item-max") });
    }
  };
  for (const id of ["target", "recipe", "item-min", "item-max"]) on(id, setObjective);
  for (const colour of ["G", "R", "Y", "P", "B"]) {
    on(`spawn-${colour}`, (d) => { d.gemSpawnChance = { ...d.gemSpawnChance, [colour]: readNumber(`spawn-${colour}`) }; });
  }
  for (const n of [1, 2, 3]) on(`star-${n}`, (d) => { d[`levelMasteryScore${n}`] = readNumber(`star-${n}`); });
  for (const b of BOOSTS) {
    on(`boost-${b}`, (d) => {
      d.boosts = Object.fromEntries(BOOSTS.map((x) => [x, { enabled: $(`boost-${x}`).checked ? 1 : 0 }]));
    });
  }
}

// --- checks and preview, after every change ---

let checkTimer = null, previewTimer = null, previewRun = 0, checkRun = 0;

function refresh() {
  renderSettings();
  renderBoard();
  clearTimeout(checkTimer);
  clearTimeout(previewTimer);
  checkTimer = setTimeout(check, 150);
  previewTimer = setTimeout(preview, 500);
}

async function check() {
  const run = ++checkRun;
  let problems;
  try {
    problems = (await api("POST", `/api/check/${state.level}`, state.doc)).problems;
  } catch (error) {
    problems = [{ place: "level", reason: error.message }];
  }
  if (run !== checkRun) return;  // a newer check is on its way
  state.problems = problems;
  renderBoard();
  renderProblems();
  document.body.dataset.checked = String(Date.now());
}

async function preview() {
  const run = ++previewRun;
  try {
    const result = await api("POST", `/api/preview/${state.level}`, state.doc);
    if (run === previewRun) $("preview").src = result.png;
  } catch (error) {
    if (run === previewRun) $("preview").removeAttribute("src");
  }
}

// --- rating ---

// Stops the rating running on the server, if any; its answer is no longer waited for.
function stopRating() {
  if (state.ratingId === null) return;
  api("DELETE", `/api/ratings/${state.ratingId}`).catch(() => {});
  state.ratingId = null;
}

async function rate() {
  stopRating();
  const level = state.level, version = state.version;
  $("rate").disabled = true;
  $("take-stars").hidden = true;
  $("rating").textContent = "";
  const bar = $("rate-progress");
  bar.hidden = false;
  bar.value = 0;
  try {
    const { id } = await api("POST", "/api/ratings", {
      level, doc: state.doc, plays: readNumber("plays"), persona: $("persona").value, seed: readNumber("seed"),
    });
    state.ratingId = id;
    for (;;) {
      if (state.ratingId !== id || state.level !== level) return;  // stopped, or another level opened
      const status = await api("GET", `/api/ratings/${id}`);
      bar.max = status.total;
      bar.value = status.done;
      say(`Rating: ${status.done} of ${status.total} plays`);
      if (status.state === "failed") throw new Error(status.error);
      if (status.state === "done") {
        state.ratingId = null;
        showRating(status.result, state.version !== version);
        say(state.version === version ? "Rated." : "Rated, but the level has changed since: rate it again.");
        break;
      }
      await new Promise((r) => setTimeout(r, 250));
    }
  } catch (error) {
    say(error.message, true);
  } finally {
    $("rate").disabled = false;
  }
}

const percent = (x) => `${(100 * x).toFixed(1)} %`;

function showRating(r, stale) {
  state.rating = r;
  const band = r.band;
  const meets = r.winRate >= band.low && r.winRate <= band.high;
  const rows = [
    ["won", `${r.wins} of ${r.plays}: ${percent(r.winRate)} (95 %: ${percent(r.winLow)} – ${percent(r.winHigh)})`],
    ["stars 0/1/2/3", r.starShares.map(percent).join(" / ")],
    ["moves left when won", r.meanMovesLeftOnWin.toFixed(1)],
    ["suggested stars", r.suggestedStars.join(" / ")],
    [`curve: area ${band.area}, level ${band.placeInArea} of 20`,
      `<span class="${meets ? "band-ok" : "band-miss"}">${percent(band.low)} – ${percent(band.high)}: ${meets ? "meets" : "misses"} it</span> (${band.why})`],
  ];
  $("rating").innerHTML = "<table>" + rows.map(([k, v]) => `<tr><td>${k}</td><td>${v}</td></tr>`).join("") + "</table>";
  $("take-stars").hidden = stale || !(r.wins > 0);
}

function takeStars() {
  const s = state.rating.suggestedStars;
  change((d) => { [1, 2, 3].forEach((n) => { d[`levelMasteryScore${n}`] = s[n - 1]; }); });
  say("Suggested stars taken: save to keep them.");
}

// --- opening, saving, playing ---

async function open(level) {
  if (!mayDiscard()) return;
  try {
    const result = await api("GET", `/api/levels/${level}`);
    loaded(level, result.doc);
    say(`Level ${level} opened.`);
  } catch (error) {
    say(`${error.message}: New starts a level there.`, true);
  }
}

// A new level at the number asked for when it has no file yet, else after the last level.
async function startNew() {
  if (!mayDiscard()) return;
  const { levels } = await api("GET", "/api/levels");
  const asked = readNumber("level-number");
  const free = asked >= 1 && asked <= 9999 && !levels.includes(asked) ? asked : Math.max(0, ...levels) + 1;
  if (free > 9999) return say("Every level number from 1 to 9999 has a file.", true);
  loaded(free, blankLevel());
  say(`New level ${free}: not saved yet.`);
}

async function save() {
  const version = state.version;
  try {
    const result = await api("PUT", `/api/levels/${state.level}`, state.doc);
    state.savedVersion = version;
    if (result.problems) say(`Saved ${result.saved}, with ${result.problems} problem${result.problems > 1 ? "s" : ""} (see below).`, true);
    else say(`Saved ${result.saved}.`);
  } catch (error) {
    say(error.message, true);
  }
}

async function play() {
  try {
    await api("POST", `/api/play/${state.level}`, state.doc);
    say(`The game opens level ${state.level}.`);
  } catch (error) {
    say(`Cannot play: ${error.message}`, true);
  }
}

// --- start ---

function bindBoard() {
  let painting = false;  // while a stroke runs: the document before it, as text
  const cellAt = (event) => event.target.closest(".cell");
  $("board").addEventListener("mousedown", (event) => {
    const cell = cellAt(event);
    if (!cell) return;
    if (state.tool) return paint(Number(cell.dataset.row), Number(cell.dataset.col));
    if (!state.brush) return;
    painting = JSON.stringify(state.doc);  // the board before the stroke
    paint(Number(cell.dataset.row), Number(cell.dataset.col));
    renderBoard();
  });
  $("board").addEventListener("mouseover", (event) => {
    const cell = cellAt(event);
    if (!painting || !cell) return;
    paint(Number(cell.dataset.row), Number(cell.dataset.col));
    renderBoard();
  });
  window.addEventListener("mouseup", () => {
    if (!painting) return;
    if (JSON.stringify(state.doc) !== painting) {
      state.undo.push(painting);
      state.redo = [];
      ++state.version;
    }
    painting = false;
    refresh();
  });
}

async function start() {
  bindSettings();
  bindBoard();
  $("open").onclick = () => open(readNumber("level-number"));
  $("new").onclick = startNew;
  $("save").onclick = save;
  $("undo").onclick = () => restore(state.undo, state.redo);
  $("redo").onclick = () => restore(state.redo, state.undo);
  $("play").onclick = play;
  $("rate").onclick = rate;
  $("take-stars").onclick = takeStars;
  $("portal-tool").onclick = () => choose(null, $("portal-tool"), "portal");
  $("unportal-tool").onclick = () => choose(null, $("unportal-tool"), "unportal");
  window.addEventListener("beforeunload", (event) => {
    stopRating();
    if (unsaved()) event.preventDefault();
  });
  window.addEventListener("keydown", (event) => {
    if (!(event.ctrlKey || event.metaKey) || event.target.tagName === "INPUT") return;
    const key = event.key.toLowerCase();
    if (key === "z") restore(state.undo, state.redo);
    else if (key === "y") restore(state.redo, state.undo);
    else if (key === "s") save();
    else return;
    event.preventDefault();
  });
  say("Drawing the palette…");
  try {
    state.palette = await api("GET", "/api/palette");
  } catch (error) {
    say(error.message, true);
    return;
  }
  buildPalette();
  const wanted = Number(new URLSearchParams(location.search).get("level"));
  if (wanted) await open(wanted);
  else await startNew();
  document.body.dataset.ready = "true";
}

start();
