// The browser game in Debian's Chromium, headless: the bot plays at a phone's size and at a
// desktop's, the progress survives a reload, the main menu looks as the desktop renderer draws it,
// the first load stays small and an idle question costs little.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import os from "node:os";
import path from "node:path";
import zlib from "node:zlib";
import { fileURLToPath } from "node:url";

import { chromium } from "playwright-core";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const site = path.join(root, "build/web");
const testPages = path.join(root, "build/web-tests");
const desktopGame = path.join(root, "build/release/trivia-trail");
const built = fs.existsSync(path.join(site, "index.html")) && fs.existsSync(path.join(site, "index.wasm"));
const skip = built ? false : "the web build was not built (scripts/web --no-serve builds it)";

const phone = { width: 412, height: 915 };
const desktop = { width: 1280, height: 800 };
const playTimeout = 180_000;
const firstLoadLimit = 10 * 1024 * 1024;

const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".json": "application/json",
                ".data": "application/octet-stream", ".png": "image/png", ".jpg": "image/jpeg" };

// Answers of the web requests' test, by path.
const testAnswers = {
  "/test/ok": (response) => response.writeHead(200, { "Content-Type": "text/plain" }).end("hello"),
  "/test/status/404": (response) => response.writeHead(404).end("missing"),
  "/test/silent": () => {},  // never answers
  "/test/trickle": (response) => {
    response.writeHead(200, { "Content-Type": "application/octet-stream" });
    const timer = setInterval(() => response.write("0123456789"), 1000);
    response.on("close", () => clearInterval(timer));
  },
};

// build/web/ and content/ from one loopback origin, compressed as a static host or CDN does, and the
// test pages of build/web-tests/ under web-tests/ with the answers their tests ask for.
function serve() {
  const server = http.createServer((request, response) => {
    const url = new URL(request.url, "http://localhost");
    if (testAnswers[url.pathname]) return testAnswers[url.pathname](response);
    const bytes = url.pathname.match(/^\/test\/bytes\/(\d+)$/);
    if (bytes) return response.writeHead(200).end(Buffer.alloc(Number(bytes[1]), "x"));
    const relative = decodeURIComponent(url.pathname).replace(/^\/+/, "") || "index.html";
    const file = relative.startsWith("content/") ? path.join(root, relative)
               : relative.startsWith("web-tests/") ? path.join(testPages, relative.slice("web-tests/".length))
               : path.join(site, relative);
    if (!file.startsWith(root) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    const headers = { "Content-Type": types[path.extname(file)] || "application/octet-stream", "Cache-Control": "no-cache" };
    // A test page's requests find no connection of its loading left open.
    if (relative.startsWith("web-tests/")) headers.Connection = "close";
    let body = fs.readFileSync(file);
    if (/\bgzip\b/.test(request.headers["accept-encoding"] || "")) {
      body = zlib.gzipSync(body, { level: 6 });
      headers["Content-Encoding"] = "gzip";
    }
    response.writeHead(200, headers);
    response.end(request.method === "HEAD" ? undefined : body);
  });
  server.on("connection", () => { connectionsAccepted += 1; });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

function findChromium() {
  for (const dir of (process.env.PATH || "").split(path.delimiter)) {
    for (const name of ["chromium", "chromium-browser"]) {
      const candidate = path.join(dir, name);
      if (fs.existsSync(candidate)) return candidate;
    }
  }
  throw new Error("no chromium on PATH (Debian's package chromium)");
}

let server;
let origin;
let connectionsAccepted = 0;  // by the test's server, from every page
let browser;

before(async () => {
  if (skip) return;
  server = await serve();
  origin = `http://127.0.0.1:${server.address().port}`;
  browser = await launchBrowser();
});

function launchBrowser() {
  const args = ["--enable-unsafe-swiftshader", "--use-angle=swiftshader", "--disable-background-networking",
                "--disable-component-update", "--disable-sync", "--no-first-run", "--autoplay-policy=no-user-gesture-required"];
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  return chromium.launch({ executablePath: findChromium(), headless: true, args });
}

after(async () => {
  await browser?.close();
  server?.closeAllConnections();
  server?.close();
});

// A page of a fresh profile (its own IndexedDB), its console kept.
async function openPage(viewport) {
  const context = await browser.newContext({ viewport });
  const page = await context.newPage();
  page.lines = [];
  page.on("console", (message) => page.lines.push(message.text()));
  page.on("pageerror", (error) => page.lines.push(`page error: ${error.message}`));
  return { context, page };
}

async function playBot(page, query, questions) {
  await page.goto(`${origin}/?${query}`);
  await page.waitForFunction((n) => window.Module?.page?.botPlayed === n, questions, { timeout: playTimeout })
    .catch((error) => {
      error.message += `\nthe page's last lines:\n${page.lines.slice(-30).join("\n")}`;
      throw error;
    });
  // The log reaches IndexedDB before the reload.
  await page.waitForFunction(() => Module.page.synced > 0);
}

async function botQuestions(page) {
  const text = await page.evaluate(() => FS.readFile("/data/bot-log.jsonl", { encoding: "utf8" }));
  return text.trim().split("\n").map((line) => JSON.parse(line)).filter((line) => line.event === "question");
}

for (const [name, viewport] of [["a phone", phone], ["a desktop", desktop]]) {
  describe(`the bot at ${name}'s size (${viewport.width}x${viewport.height})`, { skip }, () => {
    test("plays 3 questions, and after a reload goes on where it was", { timeout: 2 * playTimeout }, async () => {
      const { context, page } = await openPage(viewport);
      try {
        await playBot(page, "autoplay=3&seed=7", 3);
        assert.ok(page.lines.some((line) => line.includes("played 3 questions")), page.lines.slice(-20).join("\n"));
        const canvas = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
        assert.deepEqual(canvas, [viewport.width, viewport.height]);
        const first = await botQuestions(page);
        assert.equal(first.length, 3);
        const hostCalls = await page.evaluate(() => window.hostLog.filter((l) => l.direction === "call").map((l) => l.name));
        const failed = await page.evaluate(() => window.hostLog.filter((l) => l.error !== undefined));
        assert.deepEqual(failed, [], "every host call of the game has its answer in the page");
        assert.ok(hostCalls.includes("FrontHasStarted"));
        assert.ok(hostCalls.includes("StopFakeFlash"));
        const analytics = await page.evaluate(() => window.analyticsLog);
        assert.ok(analytics.length > 0 && analytics.every((l) => l.time && l.channel && l.name));

        await page.reload();
        await playBot(page, "autoplay=1&seed=8", 1);
        // The bot's log starts anew with each visit; the question it plays comes from the store.
        const [next] = await botQuestions(page);
        const lastBefore = Math.max(...first.map((q) => q.number));
        assert.ok(next.number > lastBefore,
                  `after the reload the bot played question ${next.number}, not one after ${lastBefore}`);
      } finally {
        await context.close();
      }
    });
  });
}

describe("the page as the phone's activity", { skip }, () => {
  test("hiding the page pauses the game, which schedules its notifications; showing it cancels them",
       { timeout: 120_000 }, async () => {
    const { context, page } = await openPage(phone);
    try {
      await page.goto(`${origin}/?screenshot=main-menu`);
      await page.waitForFunction(() => window.Module?.page?.mainMenuReady === true, null, { timeout: 60_000 });
      const visibility = (hidden) => page.evaluate((hidden) => {
        Object.defineProperty(document, "hidden", { value: hidden, configurable: true });
        document.dispatchEvent(new Event("visibilitychange"));
      }, hidden);
      const calls = (name) => page.evaluate((name) => window.hostLog.filter((l) => l.name === name).length, name);
      const kept = () => page.evaluate(() => JSON.parse(localStorage.getItem("trivia-trail-notifications") || "[]"));

      await visibility(true);
      await page.waitForFunction(() => window.hostLog.some((l) => l.name === "SqueduleNotif"));
      assert.ok((await kept()).length > 0, "without the Notification API granted, the page keeps them for the next visit");

      const cancelled = await calls("UnSqueduleNotif");
      await visibility(false);
      await page.waitForFunction((before) => window.hostLog.filter((l) => l.name === "UnSqueduleNotif").length > before,
                                 cancelled);
      assert.deepEqual(await kept(), []);
    } finally {
      await context.close();
    }
  });
});

describe("web requests in the browser", { skip }, () => {
  // What each case of pages/web_requests.cpp must end with; seconds are the game's, counted in frames.
  const expected = {
    "answered": { networkError: false, status: 200, bytes: 5 },
    "status": { networkError: false, status: 404 },
    "at the limit": { networkError: false, status: 200, bytes: 1000 },
    "over the limit": { networkError: true, error: /larger than 1000 bytes/ },
    "timed out": { networkError: true, error: /timed out/, seconds: [0.9, 3] },
    "no answer": { networkError: true, error: /no answer within/, seconds: [0.9, 3] },
    "too slow": { networkError: true, error: /slower than 1000 bytes a second/, seconds: [0.9, 4] },
    "aborted": { networkError: true, error: /^aborted$/, seconds: [0.4, 1.5] },
    "not a web address": { networkError: true, error: /not an http or https address/ },
  };

  test("keep the desktop's limits, time limits and cancelling, and count the connections they open",
       { timeout: 60_000 }, async () => {
    const { context, page } = await openPage(phone);
    try {
      const acceptedBefore = connectionsAccepted;
      await page.goto(`${origin}/web-tests/web-requests.html`);
      await page.waitForFunction(() => window.Module?.results !== undefined, null, { timeout: 30_000 })
        .catch((error) => { error.message += `\n${page.lines.join("\n")}`; throw error; });
      const results = await page.evaluate(() => Module.results);
      assert.deepEqual(results.map((r) => r.name).sort(), Object.keys(expected).sort());
      for (const result of results) {
        const want = expected[result.name];
        assert.ok(result.done, `${result.name}: still in flight`);
        assert.equal(result.networkError, want.networkError, `${result.name}: ${result.error}`);
        if (want.status !== undefined) assert.equal(result.status, want.status, result.name);
        if (want.bytes !== undefined) assert.equal(result.bytes, want.bytes, result.name);
        if (want.error) assert.match(result.error, want.error, result.name);
        if (want.seconds) {
          assert.ok(result.seconds >= want.seconds[0] && result.seconds <= want.seconds[1],
                    `${result.name}: ended after ${result.seconds} s`);
        }
      }
      // The page's loading left no connection open: its requests open their own, and the page's
      // loading opened some of those the server accepted.
      const made = await page.evaluate(() => Module.connectionsMade);
      const accepted = connectionsAccepted - acceptedBefore;
      console.log(`web requests: ${made} connections counted, ${accepted} accepted by the server`);
      assert.ok(made >= 1 && made < accepted, `${made} connections counted, ${accepted} accepted by the server`);
    } finally {
      await context.close();
    }
  });
});

// Mean difference per channel (0-255) and the share of pixels off by more than `far` in a channel,
// of two PNG pictures of the same size, decoded by the browser.
async function compare(page, a, b, far) {
  return page.evaluate(async ([a, b, far]) => {
    const decode = async (base64) => {
      const bitmap = await createImageBitmap(await (await fetch(`data:image/png;base64,${base64}`)).blob());
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      const context = canvas.getContext("2d");
      context.drawImage(bitmap, 0, 0);
      return context.getImageData(0, 0, bitmap.width, bitmap.height);
    };
    const [x, y] = [await decode(a), await decode(b)];
    if (x.width !== y.width || x.height !== y.height) return { size: [x.width, x.height, y.width, y.height] };
    let sum = 0;
    let farPixels = 0;
    for (let i = 0; i < x.data.length; i += 4) {
      let worst = 0;
      for (let c = 0; c < 3; c++) {
        const d = Math.abs(x.data[i + c] - y.data[i + c]);
        sum += d;
        worst = Math.max(worst, d);
      }
      if (worst > far) farPixels++;
    }
    const pixels = x.data.length / 4;
    return { mean: sum / (pixels * 3), farShare: farPixels / pixels };
  }, [a.toString("base64"), b.toString("base64"), far]);
}

describe("the main menu", { skip }, () => {
  test("looks as the headless desktop renderer draws it", { timeout: 120_000 }, async () => {
    assert.ok(fs.existsSync(desktopGame), `${desktopGame} is missing: build the release preset first`);
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), "trivia-trail-menu-"));
    try {
      const desktopShot = path.join(folder, "desktop.png");
      execFileSync(desktopGame, ["--headless", "--screenshot", desktopShot, "--screen", `${phone.width}x${phone.height}`,
                                 "--data-dir", path.join(folder, "data")], { stdio: "ignore" });
      const { context, page } = await openPage(phone);
      try {
        await page.goto(`${origin}/?screenshot=main-menu`);
        await page.waitForFunction(() => window.Module?.page?.mainMenuReady === true, null, { timeout: 60_000 });
        const browserShot = await page.screenshot();
        fs.writeFileSync(path.join(folder, "browser.png"), browserShot);
        // WebGL scales pictures and blends text edges a little differently from SDL's software
        // renderer: measured 0.1 levels apart on average and no pixel more than 64 apart. A missing
        // label ("309 questions left ...") puts 0.3% of the pixels far apart, the shop button 10
        // pixels lower 0.9%; the bounds sit well between.
        const { mean, farShare, size } = await compare(page, browserShot, fs.readFileSync(desktopShot), 64);
        assert.equal(size, undefined, `the pictures differ in size: ${size}`);
        console.log(`main menu: ${mean.toFixed(2)} levels apart on average, ${(farShare * 100).toFixed(3)}% of pixels far apart`);
        assert.ok(mean < 1, `the pictures differ by ${mean.toFixed(2)} levels on average (kept in ${folder})`);
        assert.ok(farShare < 0.001, `${(farShare * 100).toFixed(2)}% of the pixels differ widely (kept in ${folder})`);
      } finally {
        await context.close();
      }
      fs.rmSync(folder, { recursive: true, force: true });
    } catch (error) {
      error.message += ` (pictures in ${folder})`;
      throw error;
    }
  });
});

// CPU seconds used so far by the processes under this one: the browser and its helpers.
function browserCpuSeconds() {
  const pid = process.pid;
  const ticks = Number(execFileSync("getconf", ["CLK_TCK"]).toString());
  const parents = new Map();
  const used = new Map();
  for (const entry of fs.readdirSync("/proc")) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${entry}/stat`, "utf8");
      const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
      parents.set(Number(entry), Number(fields[1]));
      used.set(Number(entry), (Number(fields[11]) + Number(fields[12])) / ticks);
    } catch {
      // the process ended meanwhile
    }
  }
  const under = (p) => {
    for (let q = p; q; q = parents.get(q)) if (q === pid) return true;
    return false;
  };
  let total = 0;
  for (const [p, seconds] of used) if (p !== pid && under(p)) total += seconds;
  return total;
}

describe("the page's cost", { skip }, () => {
  test(`the first visit transfers at most ${firstLoadLimit / 1024 / 1024} MB`, { timeout: 120_000 }, async () => {
    const { context, page } = await openPage(phone);
    try {
      const finished = [];
      page.on("requestfinished", (request) =>
        finished.push(request.sizes().then((sizes) => ({ url: request.url(), sizes }))));
      await page.goto(`${origin}/?screenshot=main-menu`);
      await page.waitForFunction(() => window.Module?.page?.mainMenuReady === true, null, { timeout: 60_000 });
      await page.waitForLoadState("networkidle");
      // The page and what it needs to show the menu; the question pictures the game fetches in
      // the background from the content origin, as on every platform, are counted apart.
      let bytes = 0;
      let pictures = 0;
      for (const { url, sizes } of await Promise.all(finished)) {
        const size = sizes.responseBodySize + sizes.responseHeadersSize;
        if (new URL(url).pathname.includes("/pictures/")) pictures += size;
        else bytes += size;
      }
      console.log(`first load: ${(bytes / 1024 / 1024).toFixed(2)} MB transferred, ` +
                  `and ${(pictures / 1024 / 1024).toFixed(2)} MB of question pictures in the background`);
      assert.ok(bytes <= firstLoadLimit, `${bytes} bytes transferred`);
    } finally {
      await context.close();
    }
  });

  // A measure of speed, run by scripts/bench (TT_BROWSER_BENCH=1), not by the tests.
  const bench = process.env.TT_BROWSER_BENCH === "1" ? false : "a benchmark: scripts/bench runs it";
  test("an idle question costs under 10% of a core", { timeout: 120_000, skip: skip || bench }, async () => {
    // A browser of its own: what the pages before left running is not counted.
    await browser.close();
    browser = await launchBrowser();
    const { context, page } = await openPage(phone);
    try {
      // No interstitial on the way: the question alone is measured.
      await page.goto(`${origin}/?screenshot=main-menu&seed=1&interstitialFillRate=0`);
      await page.waitForFunction(() => window.Module?.page?.mainMenuReady === true, null, { timeout: 60_000 });
      // PLAY, as a player presses it; then the question waits for an answer, its timer running.
      // PLAY on the phone's main menu: the button's centre in the desktop renderer's picture.
      await page.mouse.click(206, 343);
      await page.waitForTimeout(3000);
      // The question pictures fetched in the background are not the question's own cost.
      await page.waitForLoadState("networkidle");
      await page.screenshot({ path: path.join(os.tmpdir(), "trivia-trail-idle-question.png") });
      const start = browserCpuSeconds();
      const seconds = 10;
      await page.waitForTimeout(seconds * 1000);
      const share = (browserCpuSeconds() - start) / seconds;
      console.log(`idle question: ${(share * 100).toFixed(1)}% of a core`);
      assert.ok(share < 0.1, `${(share * 100).toFixed(1)}% of a core`);
    } finally {
      await context.close();
    }
  });
});
