// The page around a program built with the web host: draws the screen that the host presents,
// queues the page's keys and mouse for the host, and offers the test hook window.pickwell.
// Load it after font.js and before the program's own script, which it configures as Module.
'use strict';

const PICKWELL_COLUMNS = 80;
const PICKWELL_ROWS = 25;

function pickwellModule(canvas, statusLine) {
    const cellWidth = 8, cellHeight = 16;
    const width = PICKWELL_COLUMNS * cellWidth, height = PICKWELL_ROWS * cellHeight;
    const palette = [
        [0, 0, 0], [0, 0, 170], [0, 170, 0], [0, 170, 170],
        [170, 0, 0], [170, 0, 170], [170, 85, 0], [170, 170, 170],
        [85, 85, 85], [85, 85, 255], [85, 255, 85], [85, 255, 255],
        [255, 85, 85], [255, 85, 255], [255, 255, 85], [255, 255, 255],
    ];
    const blinkTickMs = 229;   // the cursor turns on or off each tick, blinking text every other

    const context = canvas.getContext('2d');
    const image = context.createImageData(width, height);
    const cells = new Uint8Array(PICKWELL_COLUMNS * PICKWELL_ROWS * 2);
    let glyphs = [];
    let cursor = {col: 0, row: 0, start: 32, end: 0};
    let pointer = null;
    let mouseSeen = false;
    let blinkPhase = 0;
    let blinkTimer = null;
    const events = [];
    let sleeper = null;
    let exitStatus = null;

    function cursorShown() {
        return exitStatus === null && (cursor.start & 0x20) === 0 && cursor.start <= cursor.end;
    }

    function hasBlinkingText() {
        for (let i = 1; i < cells.length; i += 2)
            if (cells[i] & 0x80) return true;
        return false;
    }

    function drawCell(col, row) {
        const i = (row * PICKWELL_COLUMNS + col) * 2;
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
        for (let y = 0; y < cellHeight; ++y) {
            let bits = PICKWELL_FONT[ch * cellHeight + y];
            if (textHidden) bits = 0;
            if (cursorHere && y >= cursorFrom && y <= cursorTo) bits = 0xFF;
            let p = ((row * cellHeight + y) * width + col * cellWidth) * 4;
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
        for (let row = 0; row < PICKWELL_ROWS; ++row)
            for (let col = 0; col < PICKWELL_COLUMNS; ++col) drawCell(col, row);
        context.putImageData(image, 0, 0);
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

    function fitToWindow() {
        const ratio = window.devicePixelRatio || 1;
        const room = Math.min((window.innerWidth - 16) * ratio / width,
                              (window.innerHeight - 64) * ratio / height);
        const scale = Math.max(1, Math.floor(room));
        canvas.style.width = (width * scale / ratio) + 'px';
        canvas.style.height = (height * scale / ratio) + 'px';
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

    function keyEvent(e, down) {
        // While the screen has the focus every key is the program's: F10 and ALT open no
        // browser menu, Tab does not move the focus away.
        e.preventDefault();
        queue({kind: 1, down: down, code: e.code, key: e.key});
    }

    function mouseEvent(e) {
        e.preventDefault();
        // The driver's position of the cell under the pointer: in text mode a PC's driver
        // reports the top left of the cell, a multiple of 8, and programs rely on that.
        const box = canvas.getBoundingClientRect();
        const cell = (v, cells) => Math.min(Math.max(Math.floor(v * cells), 0), cells - 1) * 8;
        const x = cell((e.clientX - box.left) / box.width, PICKWELL_COLUMNS);
        const y = cell((e.clientY - box.top) / box.height, PICKWELL_ROWS);
        // The browser's buttons are left 1, right 2, middle 4; the driver's left 1, right 2,
        // middle 4 too, but some browsers set higher bits for extra buttons.
        const buttons = e.buttons & 7;
        const last = events[events.length - 1];
        if (!mouseSeen) {
            mouseSeen = true;
            draw();
        }
        if (last && last.kind === 2 && last.buttons === buttons) {
            last.x = x;  // moves the program has not taken yet count as one
            last.y = y;
            return;
        }
        queue({kind: 2, x: x, y: y, buttons: buttons});
    }

    let audio = null;
    function beep() {
        try {
            audio = audio || new AudioContext();
            const tone = audio.createOscillator(), volume = audio.createGain();
            tone.type = 'square';
            tone.frequency.value = 800;
            volume.gain.value = 0.05;
            tone.connect(volume).connect(audio.destination);
            tone.start();
            tone.stop(audio.currentTime + 0.12);
        } catch (e) {
            // A page without sound stays silent.
        }
    }

    function ended(status) {
        exitStatus = status;
        events.length = 0;
        scheduleBlink();
        draw();
        statusLine.textContent = 'The program ended with status ' + status + '. Reload the page to start it again.';
    }

    canvas.addEventListener('keydown', e => keyEvent(e, true));
    canvas.addEventListener('keyup', e => keyEvent(e, false));
    canvas.addEventListener('blur', () => queue({kind: 3}));
    canvas.addEventListener('pointermove', mouseEvent);
    canvas.addEventListener('pointerdown', e => {
        canvas.focus();
        canvas.setPointerCapture(e.pointerId);
        mouseEvent(e);
    });
    canvas.addEventListener('pointerup', mouseEvent);
    canvas.addEventListener('contextmenu', e => e.preventDefault());
    window.addEventListener('resize', fitToWindow);
    fitToWindow();
    canvas.focus();

    const page = {
        start(codePoints) {
            glyphs = Array.from(codePoints, c => String.fromCodePoint(c));
        },
        // The pointer comes with the attribute that its cell shows (the PC's pointer look).
        present(view, cursorCol, cursorRow, cursorStart, cursorEnd, pointerCol, pointerRow,
                pointerAttr) {
            cells.set(view);
            cursor = {col: cursorCol, row: cursorRow, start: cursorStart, end: cursorEnd};
            pointer = pointerCol < 0 ? null : {col: pointerCol, row: pointerRow, attr: pointerAttr};
            scheduleBlink();
            draw();
        },
        takeEvent() {
            return events.length > 0 ? events.shift() : null;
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
    };

    // The test hook: the screen as video memory holds it, without the pointer.
    window.pickwell = {
        screen() {
            const rows = [];
            for (let row = 0; row < PICKWELL_ROWS; ++row) {
                let text = '';
                for (let col = 0; col < PICKWELL_COLUMNS; ++col)
                    text += glyphs[cells[(row * PICKWELL_COLUMNS + col) * 2]];
                rows.push(text);
            }
            return rows;
        },
        attributes() {
            const rows = [];
            for (let row = 0; row < PICKWELL_ROWS; ++row) {
                const attrs = [];
                for (let col = 0; col < PICKWELL_COLUMNS; ++col)
                    attrs.push(cells[(row * PICKWELL_COLUMNS + col) * 2 + 1]);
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
    };

    const module = {
        pickwell: page,
        // main runs as an asynchronous call, so that its return gives the exit status.
        noInitialRun: true,
        onRuntimeInitialized() {
            module.ccall('main', 'number', ['number', 'number'], [0, 0], {async: true})
                .then(status => {
                    module._pickwell_web_main_returned();
                    ended(status);
                });
        },
        onExit: ended,
        onAbort: reason => ended('aborted (' + reason + ')'),
        print: text => console.log(text),
        printErr: text => console.error(text),
    };
    return module;
}
