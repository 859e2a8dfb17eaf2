// The page around a program built with the web host: draws the screen that the host presents,
// queues the page's keys, taps, on-screen keys and mouse for the host, keeps the hint under the
// screen in step with the program, starts the program afresh once it has ended, and offers the
// test hook window.pickwell. Load it after font.js; pickwellPage(document).run(factory, wasm)
// starts the program, `factory` being its modularised script's and `wasm` the promise of its
// compiled module.
'use strict';

function pickwellPage(document) {
    const part = id => document.getElementById(id);
    const canvas = part('screen'), hint = part('hint');
    const cellWidth = 8, cellHeight = 16;
    // The screen's size, as the text mode has it (80x25 until the host says otherwise).
    let columns = 80, screenRows = 25;
    let width = columns * cellWidth, height = screenRows * cellHeight;
    const palette = [
        [0, 0, 0], [0, 0, 170], [0, 170, 0], [0, 170, 170],
        [170, 0, 0], [170, 0, 170], [170, 85, 0], [170, 170, 170],
        [85, 85, 85], [85, 85, 255], [85, 255, 85], [85, 255, 255],
        [255, 85, 85], [255, 85, 255], [255, 255, 85], [255, 255, 255],
    ];
    const blinkTickMs = 229;   // the cursor turns on or off each tick, blinking text every other

    const context = canvas.getContext('2d');
    let image = context.createImageData(width, height);
    let sharpView = null;  // the screen at a fractional size, when whole pixels leave it tiny
    let cells = new Uint8Array(columns * screenRows * 2);
    let glyphs = [];
    // The cells that show a character beyond code page 437, by index: its text, whether it is
    // wide, and which half of it the cell shows (1 for a wide one's right half).
    let cellText = new Map();
    const characters = pickwellCharacters(document, cellWidth, cellHeight);
    let cursor = {col: 0, row: 0, start: 32, end: 0};
    let pointer = null;
    let mouseSeen = false;
    let blinkPhase = 0;
    let blinkTimer = null;
    const events = [];
    let sleeper = null;
    let exitStatus = null;
    let phase = 'loading';  // then 'opening', 'running' after the program's first key, 'ended'
    let firstScreenMs = null;

    function cursorShown() {
        return exitStatus === null && (cursor.start & 0x20) === 0 && cursor.start <= cursor.end;
    }

    function hasBlinkingText() {
        for (let i = 1; i < cells.length; i += 2)
            if (cells[i] & 0x80) return true;
        return false;
    }

    function drawCell(col, row) {
        const i = (row * columns + col) * 2;
        const ch = cells[i];
        let attr = cells[i + 1];
        if (mouseSeen && pointer && pointer.col === col && pointer.row === row) attr = pointer.attr;
        const background = palette[(attr >> 4) & 7];
        const foreground = palette[attr & 15];
        const textHidden = (attr & 0x80) !== 0 && (blinkPhase & 2) !== 0;
        const cursorHere = cursorShown() && (blinkPhase & 1) === 0 && cursor.col === col &&
            cursor.row === row;
        // The cursor's lines are set in 8-line units; each covers two lines of the 16 here.
        const cursorFrom = cursor.start * 2, cursorTo = Math.min(cursor.end * 2 + 1, 15);
        // A character beyond code page 437 comes from the page's font instead of the PC's.
        const text = cellText.size > 0 ? cellText.get(i >> 1) : undefined;
        const drawn = text && !textHidden ? characters.drawn(text, foreground) : null;
        for (let y = 0; y < cellHeight; ++y) {
            let bits = text || textHidden ? 0 : PICKWELL_FONT[ch * cellHeight + y];
            const cursorLine = cursorHere && y >= cursorFrom && y <= cursorTo;
            if (cursorLine) bits = 0xFF;
            let p = ((row * cellHeight + y) * width + col * cellWidth) * 4;
            if (drawn && !cursorLine) {
                characters.blend(drawn, text.half, y, background, image.data, p);
                continue;
            }
            for (let x = 0; x < cellWidth; ++x, p += 4) {
                const c = (bits & (0x80 >> x)) ? foreground : background;
                image.data[p] = c[0];
                image.data[p + 1] = c[1];
                image.data[p + 2] = c[2];
                image.data[p + 3] = 255;
            }
        }
    }

    function draw() {
        for (let row = 0; row < screenRows; ++row)
            for (let col = 0; col < columns; ++col) drawCell(col, row);
        context.putImageData(sharpView ? sharpView.drawn(image) : image, 0, 0);
    }

    // The only timer of the page, and only while something on the screen blinks.
    function scheduleBlink() {
        const wanted = cursorShown() || hasBlinkingText();
        if (wanted && blinkTimer === null) {
            blinkTimer = setInterval(() => {
                blinkPhase = (blinkPhase + 1) & 3;
                draw();
            }, blinkTickMs);
        } else if (!wanted && blinkTimer !== null) {
            clearInterval(blinkTimer);
            blinkTimer = null;
            blinkPhase = 0;
        }
    }

    // The screen as large as the room beside the page's other parts allows (the page may grow
    // downwards for a screen at its natural size, never sideways): in whole device pixels per
    // pixel of the font where that fills most of the room; else drawn at the fractional size,
    // each device pixel taking the font's pixels it covers. That is where whole pixels cannot
    // fit at all, on a dense screen (a phone), and on others where the room falls just short of
    // the next whole size, so that few of the font's pixels straddle two device pixels.
    // A screen of another size: the canvas takes it, in cells of the same size.
    function resize(newColumns, newRows) {
        if (newColumns === columns && newRows === screenRows) return;
        columns = newColumns;
        screenRows = newRows;
        width = columns * cellWidth;
        height = screenRows * cellHeight;
        image = context.createImageData(width, height);
        cells = new Uint8Array(columns * screenRows * 2);
        fitToWindow();
    }

    function fitToWindow() {
        const ratio = window.devicePixelRatio || 1;
        const keys = part('keys');
        const keysShown = keys && getComputedStyle(keys).display !== 'none';
        const keysBeside = keysShown && getComputedStyle(part('stage')).flexDirection === 'row';
        const margin = 4;
        let roomWidth = document.documentElement.clientWidth - 2 * margin;
        let roomHeight = window.innerHeight - 2 * margin - canvas.getBoundingClientRect().top -
            window.scrollY - (hint ? hint.offsetHeight : 0);
        if (keysBeside) roomWidth -= keys.offsetWidth + margin;
        else if (keysShown) roomHeight -= keys.offsetHeight + margin;
        const across = roomWidth * ratio / width, down = roomHeight * ratio / height;
        const room = Math.max(Math.min(across, Math.max(down, 1)), 0.25);
        const whole = Math.floor(room);
        const fractional = whole < 1 ||
            (whole / room < 0.75 && (ratio >= 2 || room - whole >= 0.9));
        const scale = fractional ? room : whole;
        const shownWidth = Math.round(width * scale), shownHeight = Math.round(height * scale);
        sharpView = fractional ? pickwellSharpView(context, width, height, shownWidth, shownHeight)
                               : null;
        canvas.width = fractional ? shownWidth : width;
        canvas.height = fractional ? shownHeight : height;
        canvas.style.width = (shownWidth / ratio) + 'px';
        canvas.style.height = (shownHeight / ratio) + 'px';
        canvas.classList.toggle('whole-pixels', !fractional);
        draw();
    }

    function wakeProgram() {
        if (sleeper === null) return;
        const wakeUp = sleeper;
        sleeper = null;
        wakeUp();
    }

    function queue(event) {
        if (exitStatus !== null) return;
        events.push(event);
        wakeProgram();
    }

    function queueKey(down, code, key) {
        queue({kind: 1, down: down, code: code, key: key});
    }

    function keyEvent(e, down) {
        // While the screen has the focus every key is the program's: F10 and ALT open no
        // browser menu, Tab does not move the focus away.
        e.preventDefault();
        queueKey(down, e.code, e.key);
    }

    function tapKey(code, key) {
        queueKey(true, code, key);
        queueKey(false, code, key);
    }

    function mouseEvent(e, buttons = e.buttons & 7, wheel = 0) {
        e.preventDefault();
        // The driver's position of the cell under the pointer: in text mode a PC's driver
        // reports the top left of the cell, a multiple of 8, and programs rely on that.
        const box = canvas.getBoundingClientRect();
        const cell = (v, cells) => Math.min(Math.max(Math.floor(v * cells), 0), cells - 1) * 8;
        const x = cell((e.clientX - box.left) / box.width, columns);
        const y = cell((e.clientY - box.top) / box.height, screenRows);
        // The browser's buttons are left 1, right 2, middle 4; the driver's left 1, right 2,
        // middle 4 too, but some browsers set higher bits for extra buttons.
        const last = events[events.length - 1];
        if (!mouseSeen) {
            mouseSeen = true;
            draw();
        }
        if (!wheel && last && last.kind === 2 && last.buttons === buttons && !last.wheel) {
            last.x = x;  // moves the program has not taken yet count as one
            last.y = y;
            return;
        }
        queue({kind: 2, x: x, y: y, buttons: buttons, wheel: wheel});
    }

    let audio = null;
    function sound() {
        audio = audio || new AudioContext();
        if (audio.state === 'suspended') audio.resume();
        return audio;
    }
    function beep() {
        try {
            const context = sound();
            const tone = context.createOscillator(), volume = context.createGain();
            tone.type = 'square';
            tone.frequency.value = 800;
            volume.gain.value = 0.05;
            tone.connect(volume).connect(context.destination);
            tone.start();
            tone.stop(context.currentTime + 0.12);
        } catch (e) {
            // A page without sound stays silent.
        }
    }

    // The PC speaker: one square wave that sounds at `hz` until the next call; 0 is silence.
    let speaker = null, lastTone = 0;
    function tone(hz) {
        try {
            const context = sound();
            if (!speaker) {
                const oscillator = context.createOscillator(), volume = context.createGain();
                oscillator.type = 'square';
                volume.gain.value = 0;
                oscillator.connect(volume).connect(context.destination);
                oscillator.start();
                speaker = {oscillator, volume};
            }
            if (hz > 0) speaker.oscillator.frequency.setValueAtTime(hz, context.currentTime);
            speaker.volume.gain.setValueAtTime(hz > 0 ? 0.05 : 0, context.currentTime);
            lastTone = hz;
        } catch (e) {
            // A page without sound stays silent.
        }
    }

    function showHint() {
        if (!hint) return;
        if (phase !== 'ended') hint.textContent = hint.dataset[phase] || '';
        else if (typeof exitStatus === 'number')
            hint.textContent = 'The program ended with status ' + exitStatus + '.';
        else
            hint.textContent = 'The program stopped: ' + exitStatus + '.';
        const again = part('again');
        if (!again) return;
        again.hidden = phase !== 'ended';
        if (phase === 'ended' && document.activeElement === canvas) again.focus();
    }

    function enter(newPhase) {
        phase = newPhase;
        showHint();
    }

    function ended(status) {
        exitStatus = status;
        events.length = 0;
        scheduleBlink();
        draw();
        enter('ended');
    }

    canvas.addEventListener('keydown', e => keyEvent(e, true));
    canvas.addEventListener('keyup', e => keyEvent(e, false));
    canvas.addEventListener('blur', () => queue({kind: 3}));
    canvas.addEventListener('pointermove', mouseEvent);
    canvas.addEventListener('pointerdown', e => {
        canvas.focus();
        canvas.setPointerCapture(e.pointerId);
        // A tap is a click on the cell under it: the pointer goes there before the button.
        if (e.pointerType !== 'mouse') mouseEvent(e, 0);
        mouseEvent(e);
    });
    canvas.addEventListener('pointerup', mouseEvent);
    // The wheel turns a step a report: down (towards the user) positive, as a terminal's.
    canvas.addEventListener('wheel', e => {
        if (e.deltaY !== 0) mouseEvent(e, e.buttons & 7, Math.sign(e.deltaY));
    }, {passive: false});
    canvas.addEventListener('contextmenu', e => e.preventDefault());
    window.addEventListener('resize', fitToWindow);
    pickwellOnScreenKeys(document, tapKey, queueKey, fitToWindow);
    fitToWindow();
    canvas.focus();

    const page = {
        start(codePoints) {
            glyphs = Array.from(codePoints, c => String.fromCodePoint(c));
        },
        // The pointer comes with the attribute that its cell shows (the PC's pointer look);
        // `glyphWords` are the characters beyond code page 437 (see pickwellCellText), if any.
        present(view, screenColumns, rowCount, cursorCol, cursorRow, cursorStart, cursorEnd,
                pointerCol, pointerRow, pointerAttr, glyphWords) {
            resize(screenColumns, rowCount);
            cells.set(view);
            cellText = pickwellCellText(glyphWords);
            cursor = {col: cursorCol, row: cursorRow, start: cursorStart, end: cursorEnd};
            pointer = pointerCol < 0 ? null : {col: pointerCol, row: pointerRow, attr: pointerAttr};
            scheduleBlink();
            draw();
            if (firstScreenMs === null) firstScreenMs = performance.now();
        },
        takeEvent() {
            return events.length > 0 ? events.shift() : null;
        },
        // A key put a word into the keyboard buffer: the program is past its opening screen,
        // which waits for any such key.
        typed() {
            if (phase === 'opening') enter('running');
        },
        // Wakes the program at the next event, or after `timeoutMs` (0: at the next turn of the
        // event loop, below 0: no timeout).
        wait(timeoutMs, wakeUp) {
            if (timeoutMs === 0) {
                setTimeout(wakeUp, 0);
            } else if (events.length > 0) {
                wakeUp();
            } else {
                sleeper = wakeUp;
                if (timeoutMs > 0) {
                    setTimeout(() => {
                        if (sleeper !== wakeUp) return;
                        sleeper = null;
                        wakeUp();
                    }, timeoutMs);
                }
            }
        },
        beep: beep,
        tone: tone,
    };

    // The test hook: the screen as video memory holds it, without the pointer; a character beyond
    // code page 437 as itself, a wide one's right half as nothing.
    window.pickwell = {
        // The frequency the speaker sounds at, 0 when silent.
        tone() {
            return lastTone;
        },
        screen() {
            const rows = [];
            for (let row = 0; row < screenRows; ++row) {
                let text = '';
                for (let col = 0; col < columns; ++col) {
                    const i = row * columns + col, shown = cellText.get(i);
                    text += shown ? (shown.half === 0 ? shown.text : '') : glyphs[cells[i * 2]];
                }
                rows.push(text);
            }
            return rows;
        },
        attributes() {
            const rows = [];
            for (let row = 0; row < screenRows; ++row) {
                const attrs = [];
                for (let col = 0; col < columns; ++col)
                    attrs.push(cells[(row * columns + col) * 2 + 1]);
                rows.push(attrs);
            }
            return rows;
        },
        waiting() {
            return sleeper !== null && events.length === 0;
        },
        exited() {
            return exitStatus;
        },
        // When the first screen was drawn, in milliseconds from the start of the page's load.
        firstScreen() {
            return firstScreenMs;
        },
    };

    // A fresh instance of the compiled module, with its own memory: a program that ended
    // starts again from the beginning, without a reload.
    function instance(factory, compiled) {
        exitStatus = null;
        events.length = 0;
        sleeper = null;
        pointer = null;
        enter('loading');
        const module = {
            pickwell: page,
            // main runs as an asynchronous call, so that its return gives the exit status.
            noInitialRun: true,
            instantiateWasm(imports, receive) {
                compiled.then(wasm => WebAssembly.instantiate(wasm, imports)
                    .then(made => receive(made, wasm)))
                    .catch(reason => ended('it could not be loaded (' + reason + ')'));
                return {};
            },
            onRuntimeInitialized() {
                enter('opening');
                module.ccall('main', 'number', ['number', 'number'], [0, 0], {async: true})
                    .then(status => {
                        module._pickwell_web_main_returned();
                        ended(status);
                    })
                    // A trap (memory out of bounds, say) ends the program where it was.
                    .catch(reason => ended(String(reason)));
            },
            onExit: ended,
            onAbort: reason => ended('it aborted (' + reason + ')'),
            // Standard input is not the console in a page: end of file, rather than the
            // browser's prompt box that the runtime would otherwise open for each line.
            stdin: () => null,
            print: text => console.log(text),
            printErr: text => console.error(text),
        };
        factory(module);
    }

    return {
        host: page,
        run(factory, compiled) {
            const again = part('again');
            if (again) {
                again.addEventListener('click', () => {
                    canvas.focus();
                    instance(factory, compiled);
                });
            }
            instance(factory, compiled);
        },
    };
}

// The cells that show a character beyond code page 437, from the host's words for a frame (none
// without them): for each such cell its index times two plus 1 if the character is wide, the
// number of its code points, and those. A wide character's right half is the next cell.
function pickwellCellText(words) {
    const shown = new Map();
    for (let k = 0; words && k + 1 < words.length;) {
        const head = words[k], count = words[k + 1];
        let text = '';
        for (let j = k + 2; j < k + 2 + count && j < words.length; ++j)
            text += String.fromCodePoint(words[j]);
        const wide = (head & 1) === 1, index = head >>> 1;
        shown.set(index, {text: text, wide: wide, half: 0});
        if (wide) shown.set(index + 1, {text: text, wide: wide, half: 1});
        k += 2 + count;
    }
    return shown;
}

// Characters beyond code page 437 in the page's own monospace fonts (the browser takes any other
// font that has a character these lack), each drawn once a colour into a cell, or two cells for a
// wide one: at the size and on the baseline of the PC's letters (and in bold, as heavy as they,
// where narrow), centred, narrowed where wider, and moved up or down (made smaller if need be)
// where it would reach beyond the cell. A colour font (an emoji's) keeps its colours, as in a
// terminal.
function pickwellCharacters(document, cellWidth, cellHeight) {
    const fonts = '"DejaVu Sans Mono", "Noto Sans Mono", Menlo, Consolas, "Liberation Mono", ' +
        '"Noto Sans Mono CJK SC", "WenQuanYi Micro Hei Mono", "Noto Color Emoji", monospace';
    // The PC's capitals stand on line 12 of 16 and are 10 lines high.
    const baseline = cellHeight * 3 / 4, fontPixels = cellHeight * 7 / 8;
    const pen = document.createElement('canvas');
    pen.width = 2 * cellWidth;
    pen.height = cellHeight;
    const context = pen.getContext('2d', {willReadFrequently: true});
    context.textBaseline = 'alphabetic';
    const known = new Map();  // each character's pixels in each colour drawn so far
    const kKept = 4096;

    // The ink of `text` (a cell's entry of pickwellCellText) at `size` pixels, that font set.
    function measured(text, size) {
        context.font = (text.wide ? '' : 'bold ') + size + 'px ' + fonts;
        return context.measureText(text.text);
    }

    function draw(text, colour) {
        const across = text.wide ? 2 * cellWidth : cellWidth;
        let size = fontPixels, ink = measured(text, size);
        const inkHeight = ink.actualBoundingBoxAscent + ink.actualBoundingBoxDescent;
        if (inkHeight > cellHeight) {
            size = Math.floor(size * cellHeight / inkHeight);
            ink = measured(text, size);
        }
        const top = baseline - ink.actualBoundingBoxAscent;
        const bottom = baseline + ink.actualBoundingBoxDescent;
        const shift = top < 0 ? -top : Math.min(cellHeight - bottom, 0);
        context.clearRect(0, 0, pen.width, pen.height);
        context.fillStyle = 'rgb(' + colour.join(',') + ')';
        const left = Math.max((across - ink.width) / 2, 0);
        context.fillText(text.text, left, baseline + shift, across);
        return {across: across, pixels: context.getImageData(0, 0, across, cellHeight).data};
    }

    return {
        // The pixels of `text` (a cell's entry of pickwellCellText) drawn in `colour`.
        drawn(text, colour) {
            const key = (text.wide ? 'w' : 'n') + colour.join(',') + ' ' + text.text;
            let found = known.get(key);
            if (!found) {
                if (known.size >= kKept) known.clear();
                found = draw(text, colour);
                known.set(key, found);
            }
            return found;
        },
        // Line `y` of the cell's part (`half`) of `drawn` over `background`, into `into` from
        // byte `p` on.
        blend(drawn, half, y, background, into, p) {
            let q = (y * drawn.across + half * cellWidth) * 4;
            for (let x = 0; x < cellWidth; ++x, p += 4, q += 4) {
                const a = drawn.pixels[q + 3] / 255;
                into[p] = drawn.pixels[q] * a + background[0] * (1 - a);
                into[p + 1] = drawn.pixels[q + 1] * a + background[1] * (1 - a);
                into[p + 2] = drawn.pixels[q + 2] * a + background[2] * (1 - a);
                into[p + 3] = 255;
            }
        },
    };
}

// The compiled module of the program's .wasm from `fetched`, the promise of its response that
// the page asked for as it began to load: compiled while it streams in where the server names
// its type, from its bytes where not.
function pickwellCompile(fetched) {
    return fetched.then(response => {
        if (!response.ok) throw new Error(response.url + ': ' + response.status);
        const type = response.headers.get('Content-Type') || '';
        if (type.startsWith('application/wasm')) return WebAssembly.compileStreaming(response);
        return response.arrayBuffer().then(WebAssembly.compile);
    });
}

// For each of `to` pixels laid over `from`: the pixels of `from` that it covers (source[k] for
// k from first[t] to first[t + 1]) and the share of it that each covers.
function pickwellCoverage(from, to) {
    const first = new Int32Array(to + 1), source = [], share = [];
    const step = from / to;
    for (let t = 0; t < to; ++t) {
        first[t] = source.length;
        const a = t * step, b = Math.min((t + 1) * step, from);
        for (let s = Math.floor(a); s < b; ++s) {
            const w = (Math.min(b, s + 1) - Math.max(a, s)) / step;
            if (w > 1e-6) {
                source.push(s);
                share.push(w);
            }
        }
        first[t + 1] = source.length;
    }
    return {first: first, source: Int32Array.from(source), share: Float32Array.from(share)};
}

// The screen at a fractional size in device pixels: the font's pixels laid over them as squares
// of that size, each device pixel taking their colours in the share it covers of each. Every
// glyph keeps its shape and weight, where a stretched bitmap would double some of its lines.
// Only the device lines over lines of the screen that changed since the last drawing are drawn.
function pickwellSharpView(context, width, height, shownWidth, shownHeight) {
    const columns = pickwellCoverage(width, shownWidth);
    const lines = pickwellCoverage(height, shownHeight);
    const shown = context.createImageData(shownWidth, shownHeight);
    const last = new Uint8ClampedArray(width * height * 4);  // the screen as last drawn
    const across = new Float32Array(height * shownWidth * 3);  // its lines at the shown width
    const changed = new Uint8Array(height);
    let drawnOnce = false;

    function widen(from, y) {
        for (let x = 0; x < shownWidth; ++x) {
            let r = 0, g = 0, b = 0;
            for (let k = columns.first[x]; k < columns.first[x + 1]; ++k) {
                const p = (y * width + columns.source[k]) * 4, w = columns.share[k];
                r += from[p] * w;
                g += from[p + 1] * w;
                b += from[p + 2] * w;
            }
            const q = (y * shownWidth + x) * 3;
            across[q] = r;
            across[q + 1] = g;
            across[q + 2] = b;
        }
    }

    function heighten(to, y) {
        const first = lines.first[y], end = lines.first[y + 1];
        let p = y * shownWidth * 4;
        for (let x = 0; x < shownWidth; ++x, p += 4) {
            let r = 0, g = 0, b = 0;
            for (let k = first; k < end; ++k) {
                const q = (lines.source[k] * shownWidth + x) * 3, w = lines.share[k];
                r += across[q] * w;
                g += across[q + 1] * w;
                b += across[q + 2] * w;
            }
            to[p] = r;
            to[p + 1] = g;
            to[p + 2] = b;
            to[p + 3] = 255;
        }
    }

    return {
        drawn(image) {
            const from = image.data, lineBytes = width * 4;
            for (let y = 0; y < height; ++y) {
                const start = y * lineBytes;
                let same = drawnOnce;
                for (let p = start; same && p < start + lineBytes; ++p) same = from[p] === last[p];
                changed[y] = same ? 0 : 1;
                if (same) continue;
                last.set(from.subarray(start, start + lineBytes), start);
                widen(from, y);
            }
            for (let y = 0; y < shownHeight; ++y) {
                let over = false;
                for (let k = lines.first[y]; !over && k < lines.first[y + 1]; ++k)
                    over = changed[lines.source[k]] === 1;
                if (over) heighten(shown.data, y);
            }
            drawnOnce = true;
            return shown;
        },
    };
}

// The on-screen keys of a touch screen, beside the screen: each button taps its PC key, and the
// keyboard button opens the soft keyboard, whose characters go to the program as it types them.
// They show where the main pointer is a finger (pickwell.css), and from the first touch on any
// other screen, which makes room for them (`refit`).
function pickwellOnScreenKeys(document, tapKey, queueKey, refit) {
    const keys = document.getElementById('keys'), typing = document.getElementById('typing');
    if (!keys) return;
    document.addEventListener('pointerdown', e => {
        if (e.pointerType !== 'touch' || document.body.classList.contains('touched')) return;
        document.body.classList.add('touched');
        refit();
    }, true);
    for (const button of keys.querySelectorAll('button')) {
        // A press moves no focus, so the soft keyboard stays open while the keys are used.
        button.addEventListener('pointerdown', e => e.preventDefault());
        button.addEventListener('click', () => {
            if (button.dataset.code) tapKey(button.dataset.code, button.dataset.key);
            else if (typing) typing.focus();
        });
    }
    if (!typing) return;
    // Named keys (Enter, Backspace, the arrows) and combinations come as keys; soft keyboards
    // name no key for a character, which comes as input instead.
    const named = e => (e.key.length > 1 && !['Unidentified', 'Process', 'Dead'].includes(e.key)) ||
        e.ctrlKey || e.altKey;
    const forward = (e, down) => {
        if (!named(e)) return;
        e.preventDefault();
        queueKey(down, e.code || e.key, e.key);
    };
    typing.addEventListener('keydown', e => forward(e, true));
    typing.addEventListener('keyup', e => forward(e, false));
    typing.addEventListener('input', () => {
        for (const c of typing.value) tapKey('', c);
        typing.value = '';
    });
}
