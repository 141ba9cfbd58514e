// SPDX-License-Identifier: GPL-3.0-or-later
// A small client of Chromium's DevTools protocol, enough to open the web
// version, press keys, move a pointer or a finger, and take screenshots;
// plus the page's own server on 127.0.0.1. Node's WebSocket (node
// --experimental-websocket) and Debian's chromium: nothing from npm.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

// Serves `dossier` on 127.0.0.1 at a free port; resolves to {url, arreter}.
export function servir(dossier) {
  return new Promise((ok, ko) => {
    const p = spawn('python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1', '--directory', dossier],
                    { stdio: ['ignore', 'pipe', 'ignore'] });
    let lu = '';
    p.stdout.on('data', (d) => {
      lu += d;
      const m = lu.match(/port (\d+)/);
      if (m) ok({ url: `http://127.0.0.1:${m[1]}/`, arreter: () => p.kill() });
    });
    p.on('exit', () => ko(new Error('le serveur ne démarre pas')));
  });
}

// Modifier bits of Input.dispatchKeyEvent.
const BITS = { Alt: 1, Control: 2, Meta: 4, Shift: 8 };
const NOMS = { Ctrl: 'Control', Alt: 'Alt', Shift: 'Shift' };

// A key as the browser names it: its key, code and Windows key code.
function touche(nom) {
  if (/^[0-9]$/.test(nom)) return { key: nom, code: `Digit${nom}`, vk: 48 + Number(nom) };
  if (/^[a-z]$/i.test(nom)) return { key: nom.toLowerCase(), code: `Key${nom.toUpperCase()}`, vk: nom.toUpperCase().charCodeAt(0) };
  if (/^F[0-9]+$/.test(nom)) return { key: nom, code: nom, vk: 111 + Number(nom.slice(1)) };
  const autres = {
    Escape: 27, Enter: 13, Tab: 9, Backspace: 8, PageDown: 34, PageUp: 33, Home: 36, End: 35,
    ArrowLeft: 37, ArrowUp: 38, ArrowRight: 39, ArrowDown: 40, Insert: 45, Delete: 46,
  };
  if (nom in autres) return { key: nom, code: nom, vk: autres[nom] };
  if (nom in BITS) return { key: nom, code: `${nom}Left`, vk: { Alt: 18, Control: 17, Shift: 16, Meta: 91 }[nom] };
  throw new Error(`touche inconnue : ${nom}`);
}

export class Navigateur {
  // `langue`: the browser's language, which the program speaks ("fr-FR", "en-GB").
  static async ouvrir({ largeur = 1536, hauteur = 864, rapport = 1, langue = 'fr-FR' } = {}) {
    const profil = mkdtempSync(join(tmpdir(), 'poutrix-chromium-'));
    const args = ['--headless=new', '--remote-debugging-port=0', `--user-data-dir=${profil}`, '--no-first-run',
                  '--no-default-browser-check', '--hide-scrollbars', '--mute-audio', '--disable-gpu',
                  `--window-size=${largeur},${hauteur}`, `--lang=${langue}`, `--accept-lang=${langue}`, 'about:blank'];
    if (process.getuid && process.getuid() === 0) args.unshift('--no-sandbox');
    const proc = spawn(process.env.CHROMIUM || 'chromium', args, { stdio: ['ignore', 'ignore', 'pipe'] });
    const ws = await new Promise((ok, ko) => {
      let lu = '';
      proc.stderr.on('data', (d) => {
        lu += d;
        const m = lu.match(/DevTools listening on (ws:\S+)/);
        if (m) ok(m[1]);
      });
      proc.on('exit', (c) => ko(new Error(`chromium s'est arrêté (${c}) : ${lu.slice(-500)}`)));
    });
    const n = new Navigateur(proc, profil, new WebSocket(ws));
    await new Promise((ok) => n.ws.addEventListener('open', ok, { once: true }));
    const { targetId } = await n.cmd('Target.createTarget', { url: 'about:blank' });
    n.session = (await n.cmd('Target.attachToTarget', { targetId, flatten: true })).sessionId;
    await n.taille(largeur, hauteur, rapport);
    return n;
  }

  constructor(proc, profil, ws) {
    Object.assign(this, { proc, profil, ws, id: 0, attente: new Map(), session: undefined });
    ws.addEventListener('message', (m) => {
      const r = JSON.parse(m.data);
      const a = this.attente.get(r.id);
      if (!a) return;
      this.attente.delete(r.id);
      r.error ? a.ko(new Error(`${a.methode} : ${r.error.message}`)) : a.ok(r.result);
    });
  }

  cmd(methode, params = {}) {
    const id = ++this.id;
    const m = { id, method: methode, params };
    if (this.session && !methode.startsWith('Target.')) m.sessionId = this.session;
    this.ws.send(JSON.stringify(m));
    return new Promise((ok, ko) => this.attente.set(id, { ok, ko, methode }));
  }

  taille(largeur, hauteur, rapport = 1) {
    this.rapport = rapport;
    return this.cmd('Emulation.setDeviceMetricsOverride',
                    { width: largeur, height: hauteur, deviceScaleFactor: rapport, mobile: false });
  }

  async eval(expression) {
    const r = await this.cmd('Runtime.evaluate', { expression, awaitPromise: true, returnByValue: true });
    if (r.exceptionDetails) throw new Error(`${expression} : ${r.exceptionDetails.text}`);
    return r.result.value;
  }

  // Loads the page and waits for its first frame; resolves to the time
  // from the navigation to that frame (ms).
  async charger(url, { delai = 20000 } = {}) {
    await this.cmd('Page.enable');
    const debut = Date.now();
    await this.cmd('Page.navigate', { url });
    while (!(await this.eval('!!window.poutrixPremiereImage').catch(() => false))) {
      if (Date.now() - debut > delai) throw new Error(`pas de première image après ${delai} ms (${url})`);
      await new Promise((r) => setTimeout(r, 20));
    }
    return this.eval('window.poutrixPremiereImage');  // performance.now(): from the navigation's start
  }

  // Lets the program draw a few frames.
  images(n = 6) {
    return this.eval(`new Promise(r => { let k = ${n}; const f = () => --k ? requestAnimationFrame(f) : r(); requestAnimationFrame(f); })`);
  }

  // "Alt+2", "Ctrl+S", "F1", "Escape": modifiers pressed first, released last.
  async touches(combinaison) {
    const parties = combinaison.split('+').map((p) => NOMS[p] || p);
    const mods = parties.slice(0, -1);
    let bits = 0;
    for (const m of mods) {
      bits |= BITS[m];
      const t = touche(m);
      await this.cmd('Input.dispatchKeyEvent', { type: 'rawKeyDown', key: t.key, code: t.code, windowsVirtualKeyCode: t.vk, modifiers: bits });
    }
    const t = touche(parties[parties.length - 1]);
    const texte = !(bits & ~BITS.Shift) && t.key.length === 1 ? { text: t.key } : {};
    await this.cmd('Input.dispatchKeyEvent', { type: texte.text ? 'keyDown' : 'rawKeyDown', key: t.key, code: t.code, windowsVirtualKeyCode: t.vk, modifiers: bits, ...texte });
    await this.cmd('Input.dispatchKeyEvent', { type: 'keyUp', key: t.key, code: t.code, windowsVirtualKeyCode: t.vk, modifiers: bits });
    for (const m of mods.reverse()) {
      bits &= ~BITS[m];
      const u = touche(m);
      await this.cmd('Input.dispatchKeyEvent', { type: 'keyUp', key: u.key, code: u.code, windowsVirtualKeyCode: u.vk, modifiers: bits });
    }
  }

  souris(type, x, y, bouton = 'left') {
    return this.cmd('Input.dispatchMouseEvent', { type, x, y, button: type === 'mouseMoved' ? 'none' : bouton, buttons: type === 'mouseReleased' ? 0 : (type === 'mousePressed' ? 1 : 0), clickCount: 1 });
  }

  doigt(type, x, y) {
    return this.cmd('Input.dispatchTouchEvent', { type, touchPoints: type === 'touchEnd' ? [] : [{ x, y, id: 1 }] });
  }

  async capture() {
    const { data } = await this.cmd('Page.captureScreenshot', { format: 'png' });
    return Buffer.from(data, 'base64');
  }

  async fermer() {
    try { await this.cmd('Browser.close'); } catch { /* already gone */ }
    this.ws.close();
    await new Promise((r) => { if (this.proc.exitCode !== null) r(); else this.proc.on('exit', r); setTimeout(r, 3000); });
    this.proc.kill('SIGKILL');
    rmSync(this.profil, { recursive: true, force: true });
  }
}
