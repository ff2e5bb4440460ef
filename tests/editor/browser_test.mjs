// The level editor in a real browser: headless Chromium, driven by puppeteer-core.
//
//   node browser_test.mjs EDITOR BOT SIM AUTHORED_RESOURCES SCREENSHOT_DIR
//
// On a copy of the shipped levels: open level 6, paint a wall over a pet (a fault the linter
// places on that cell), see the reason on the cell, mend it, rate the level, take the suggested
// stars and save. Then the saved file is read back: the game's runner loads it with the painted
// cells, and the bot on its own gets the rating the page showed. Requests for other paths and
// writes from another origin are refused. Exits 77 (skipped) without Chromium or puppeteer-core.
import { spawn, spawnSync } from "node:child_process";
import { createRequire } from "node:module";
import fs from "node:fs";
import http from "node:http";
import os from "node:os";
import path from "node:path";

const [editorExe, botExe, simExe, authored, shots] = process.argv.slice(2);
const require = createRequire(import.meta.url);

function skip(reason) {
  console.log(`editor_browser: skipped: ${reason}`);
  process.exit(77);
}

let puppeteer;
try {
  puppeteer = require("puppeteer-core");
} catch {
  skip("puppeteer-core is not installed (scripts/setup installs it into tools/editor/node_modules)");
}
const chromium = (process.env.CHROMIUM || "").trim() ||
  spawnSync("sh", ["-c", "command -v chromium || command -v chromium-browser"], { encoding: "utf8" }).stdout.trim();
if (!chromium) skip("no chromium on PATH (scripts/setup installs Debian's chromium)");

function check(condition, what) {
  if (!condition) throw new Error(`FAILED: ${what}`);
  console.log(`ok: ${what}`);
}

// A copy of the shipped levels, so the test's save touches nothing of the project.
const folder = fs.mkdtempSync(path.join(os.tmpdir(), "petchain-editor-test-"));
fs.cpSync(path.join(authored, "JSON"), path.join(folder, "JSON"), { recursive: true });
fs.mkdirSync(shots, { recursive: true });

const server = spawn(editorExe, ["--resources", folder, "--port", "0", "--jobs", "2"], { stdio: ["ignore", "pipe", "inherit"] });
const base = await new Promise((resolve, reject) => {
  let seen = "";
  server.stdout.on("data", (chunk) => {
    seen += chunk;
    const m = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(seen);
    if (m) resolve(m[0].replace(/\/$/, ""));
  });
  server.on("exit", (code) => reject(new Error(`the editor ended with ${code} before it listened`)));
  setTimeout(() => reject(new Error("the editor did not start listening in 20 s")), 20000);
});

const flags = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
  "--disable-component-update", "--disable-sync", `--user-data-dir=${path.join(folder, "browser")}`];
if (process.getuid?.() === 0) flags.push("--no-sandbox");  // Chromium refuses to start as root otherwise
const browser = await puppeteer.launch({ executablePath: chromium, args: flags, headless: true });
let failed = false;
try {
  const page = await browser.newPage();
  await page.setViewport({ width: 1400, height: 1000 });
  page.on("pageerror", (error) => { console.log(`page error: ${error.message}`); failed = true; });

  await page.goto(`${base}/`);
  await page.waitForSelector("body[data-ready=true]", { timeout: 60000 });
  await page.screenshot({ path: path.join(shots, "1-empty.png") });

  await page.goto(`${base}/?level=6`);
  await page.waitForSelector("body[data-ready=true]", { timeout: 60000 });
  check(await page.$eval("#level-number", (e) => e.value) === "6", "level 6 opens");
  const cell = (r, c) => `.cell[data-row="${r}"][data-col="${c}"]`;
  const paintCell = async (swatch, r, c) => {
    await page.click(swatch);
    const before = await page.$eval("body", (b) => b.dataset.checked || "");
    await page.hover(cell(r, c));
    await page.mouse.down();
    await page.mouse.up();
    await page.waitForFunction((b) => document.body.dataset.checked && document.body.dataset.checked !== b, {}, before);
  };

  // A wall painted over a pet: the pet has nowhere to start.
  await paintCell('.swatch[data-layer=tile][data-code="W"]', 1, 1);
  const reason = await page.$eval(cell(1, 1), (e) => e.dataset.reason || "");
  check(await page.$eval(cell(1, 1), (e) => e.classList.contains("fault")), "the fault is marked on its cell");
  check(/starts without a piece/.test(reason), `the cell tells why: "${reason}"`);
  check(await page.$$eval(".cell.fault", (cells) => cells.length) === 1, "no other cell is marked");
  await page.waitForFunction(() => document.getElementById("preview").complete && document.getElementById("preview").naturalWidth > 0);
  await page.screenshot({ path: path.join(shots, "2-reason-on-a-cell.png") });

  await paintCell('.swatch[data-layer=piece][data-code=" "]', 1, 1);
  check(!(await page.$eval(cell(1, 1), (e) => e.classList.contains("fault"))), "painting no piece there mends it");
  check(await page.$eval("#problem-count", (e) => e.textContent.includes("none")), "no problem is left");

  // Undo brings the fault back, redo mends it again.
  await page.click("#undo");
  await page.waitForFunction((s) => document.querySelector(s).classList.contains("fault"), {}, cell(1, 1));
  await page.click("#redo");
  await page.waitForFunction((s) => !document.querySelector(s).classList.contains("fault"), {}, cell(1, 1));
  check(true, "undo and redo step through the painting");

  // A portal keeps its exit cell when rows are added below (exits count from the last row).
  const tileCode = (r, c) => page.evaluate((r, c) => state.doc.board.tiles[r][c], r, c);
  const target = await page.evaluate(() => state.doc.scoreObjective.targetScore);
  await page.click("#portal-tool");
  await page.click(cell(0, 0));
  await page.click(cell(2, 0));
  check(await tileCode(0, 0) === "X>0,6", "the portal tool pairs an entry with its exit");
  await page.$eval("#rows", (e) => { e.value = "10"; e.dispatchEvent(new Event("change")); });
  check(await tileCode(0, 0) === "X>0,7", "adding a row below keeps the exit on its cell");
  // A new objective starts from what the board holds: level 6 has no jelly, so one cell's worth.
  await page.select("#objective", "jelly");
  check(await page.evaluate(() => state.doc.jellyObjective.jellyToRemove === 1 && !("scoreObjective" in state.doc)),
    "a new objective replaces the old one and does not keep its target");
  for (let i = 0; i < 3; ++i) await page.click("#undo");
  check(await tileCode(0, 0) === "X" && await page.evaluate(() => state.doc.scoreObjective.targetScore) === target,
    "undo takes back the portal, the row and the objective");
  await page.click('.swatch[data-layer=piece][data-code=" "]');

  // Rate: 300 greedy plays from seed 1 (enough to catch the bar half-way).
  await page.$eval("#plays", (e) => { e.value = "300"; });
  await page.click("#rate");
  await page.waitForFunction(() => Number(document.getElementById("rate-progress").value) > 0, { timeout: 120000 });
  await page.screenshot({ path: path.join(shots, "3-rating.png") });
  await page.waitForSelector("#rating table", { timeout: 300000 });
  await page.screenshot({ path: path.join(shots, "4-rated.png") });
  const rating = await page.evaluate(() => state.rating);
  check(rating.plays === 300, `the rating played 300 games (won ${rating.wins})`);

  const suggested = rating.suggestedStars;
  check(!(await page.$eval("#take-stars", (e) => e.hidden)), "the suggested stars can be taken");
  await page.click("#take-stars");
  check(await page.$eval("#star-3", (e) => Number(e.value)) === suggested[2], "taking them fills in the stars");
  await page.click("#save");
  await page.waitForFunction(() => /Saved/.test(document.getElementById("status").textContent));

  // The saved file, as the game reads it.
  const text = fs.readFileSync(path.join(folder, "JSON", "level_0006.json"), "utf8");
  const saved = JSON.parse(text);
  check(saved.board.tiles[1][1] === "W" && saved.board.pieces[1][1] === " ", "the painted cell is saved");
  check(saved.levelMasteryScore1 === suggested[0] && saved.levelMasteryScore3 === suggested[2], "the stars are saved");
  check(text.split("\n")[4].trim().startsWith('["X"'), "the file keeps a board row per line");
  const dump = spawnSync(simExe, ["--level", "6", "--resources", folder], { input: "dump\n", encoding: "utf8" });
  const state = JSON.parse(dump.stdout.trim().split("\n").pop());
  check(state.tiles[1][1] && state.tiles[1][1].type === 4, "the game loads the saved wall");
  const bot = spawnSync(botExe, ["--level", "6", "--plays", "300", "--persona", "greedy", "--seed", "1", "--jobs", "2",
    "--resources", folder, "--report", path.join(folder, "report")], { encoding: "utf8" });
  const report = JSON.parse(fs.readFileSync(path.join(folder, "report", "report.json"), "utf8"));
  if (bot.status !== 0) console.log(bot.stderr.slice(-2000));
  check(bot.status === 0 && report.levels[0].wins === rating.wins,
    `the bot alone wins the saved level as often as the page showed (${report.levels[0].wins})`);

  // Nothing outside the folder, nothing from another origin.
  const outside = await page.evaluate(async () => (await fetch("/api/levels/..%2F..%2Fetc%2Fpasswd")).status);
  check(outside === 404, "a path outside the folder is refused");
  const foreign = await fetch(`${base}/api/levels/6`, { method: "PUT", headers: { Origin: "http://example.test" }, body: "{}" });
  check(foreign.status === 403, "a write from another origin is refused");
  const rebound = await new Promise((resolve) => {
    const request = http.get(`${base}/api/levels/6`, { headers: { Host: "elsewhere.test" } }, (res) => resolve(res.statusCode));
    request.on("error", () => resolve(0));
  });
  check(rebound === 403, "a request addressed to another host name is refused");
  const huge = await fetch(`${base}/api/check/6`, { method: "POST", body: "x".repeat(400 * 1024) });
  check(huge.status === 413, "an oversized request is refused");
} catch (error) {
  console.log(error.message);
  failed = true;
} finally {
  await browser.close();
  server.kill("SIGTERM");
  fs.rmSync(folder, { recursive: true, force: true });
}
process.exit(failed ? 1 : 0);
