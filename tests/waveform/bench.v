// A testbench for the counter timer: it drives CLK, CE and RST with known
// timing, dumps them to waveform.vcd, and writes to expected.txt, from its own
// timing alone, the readings that cthost must give for that waveform:
//
//   signals CLK CE RST                              the pins' full names in the VCD
//   run NAME MODE GATEPOL RSTEDGE FRAME UNTIL       one cthost run of the VCD
//   at TIME READING DISPLAY                         a frame of the run above it
//
// Times are whole picoseconds (the timescale is 1 ps); READING is the value
// the model reports and DISPLAY its eight digits with their points as the
// schematic shows them. Every TIME is a multiple of its run's FRAME, so that a
// frame falls on it, and a frame shows the state after every change at its
// time.
//
// The waveform (times in seconds):
//
//   0               CLK, CE, RST x; a CE that is neither high nor low leaves
//                   the gate open in both polarities
//   0.005           CLK low
//   0.0094005       CLK 999 Hz (period 1001001001 ps), 1989 rising edges
//   0.0200003       RST low: from x, a falling edge
//   0.2500003       CE high
//   0.3000004       RST high: a rising reset, the gate open
//   0.3100004       RST low: a falling reset, the gate open
//   0.550000399999  CE low: 250 ms - 1 ps after the rising reset, 240 ms - 1 ps
//                   after the falling one
//   0.7000006       CE high
//   0.800000599998  CE low: 100 ms - 2 ps after it opened
//   0.9000001       RST high, and at 0.9500001 low: resets with the gate shut
//   1.0000007       CE z: the gate opens
//   1.750250001     CE high
//   2               CLK 7.3 kHz (period 136986301 ps), 13000 rising edges,
//                   the first exactly at 2 s
//   3.100123457     RST high, and at 3.200123457 low: resets with the gate open
//   3.500045679     CE low
//   3.700098761     CE high
//   4.200000001     CE low (the clock has stopped)
//   4.5000001       RST high, and at 4.6000001 low: resets with the gate shut
//   5.0007003       CE high, for 3723.456 s - 1 ps: one hour, two minutes and
//                   3.456 s in TIME (hms)
//   3730            the end
//
// No CE or RST change falls on a CLK change (the bench stops if one would),
// and no rounded reading lies near a half unit, so no expectation depends on
// the order of changes within one time or on the last bit of a double.
//
// CE starts x, never low, for the TIME-mode runs: those modes time from 0
// whatever CE is until a pin change finds the gate shut, so a low CE at 0
// would read differently in a host that evaluates the model once at time 0
// than in one that does not. With CE x (the gate open) both read the same.
`timescale 1ps / 1ps

// The instrument's three pins as the schematic wires them; the model itself
// runs in cthost, which takes these signals from the VCD.
module meter(input clk, input ce, input rst);
endmodule

// The board around the instrument: the pins pass through, and beside them
// lies a vector that the host has to skip.
module board(input clk, input ce, input rst);
  reg [7:0] ticks = 8'd0;
  always @(posedge clk) ticks <= ticks + 8'd1;
  meter meter(.clk(clk), .ce(ce), .rst(rst));
endmodule

module tb;
  localparam [63:0] US = 64'd1000000, MS = 1000 * US, S = 1000 * MS;

  // CLK: x until CLK_LOW, then two runs of rising edges, each edge falling
  // again half a period (rounded down) later.
  localparam [63:0] CLK_LOW = 5 * MS;
  localparam [63:0] A0 = 9400 * US + 500000, PA = 64'd1001001001, NA = 1989;  // 999 Hz
  localparam [63:0] B0 = 2 * S, PB = 64'd136986301, NB = 13000;              // 7.3 kHz

  // CE and RST, in time order.
  localparam [63:0] RST_LOW = 20 * MS + 300000;       // x to low: a falling edge
  localparam [63:0] CE_HIGH = 250 * MS + 300000;      // x to high
  localparam [63:0] R1 = 300 * MS + 400000, R1F = R1 + 10 * MS;
  localparam [63:0] CE2 = R1 + 250 * MS - 1;          // shut
  localparam [63:0] CE3 = 700 * MS + 600000;          // open
  localparam [63:0] CE4 = CE3 + 100 * MS - 2;         // shut
  localparam [63:0] R2 = 900 * MS + 100000, R2F = 950 * MS + 100000;
  localparam [63:0] CE5 = 1 * S + 700000;             // z: open
  localparam [63:0] CE6 = 1750 * MS + 250001;         // high
  localparam [63:0] R3 = 3100 * MS + 123457, R3F = 3200 * MS + 123457;
  localparam [63:0] CE7 = 3500 * MS + 45679;          // shut
  localparam [63:0] CE8 = 3700 * MS + 98761;          // open
  localparam [63:0] CE9 = 4200 * MS + 1;              // shut
  localparam [63:0] RH = 4500 * MS + 100000, RHF = 4600 * MS + 100000;
  localparam [63:0] OPEN_LONG = 5 * S + 700300000;
  localparam [63:0] SHUT_LONG = OPEN_LONG + 3723456 * MS - 1;
  localparam [63:0] END = 3730 * S;

  reg clk, ce, rst;   // x from the start
  board board(.clk(clk), .ce(ce), .rst(rst));

  initial begin
    $dumpfile("waveform.vcd");
    $dumpvars(0, board);
  end

  // ---- timing arithmetic ----

  // The rising edges that one run of the clock makes at times up to t.
  function [63:0] edges_of_run(input [63:0] t, input [63:0] first, input [63:0] period,
                               input [63:0] count);
    if (t < first) edges_of_run = 0;
    else if ((t - first) / period + 1 > count) edges_of_run = count;
    else edges_of_run = (t - first) / period + 1;
  endfunction

  // Rising CLK edges at times up to and including t.
  function [63:0] rising(input [63:0] t);
    rising = edges_of_run(t, A0, PA, NA) + edges_of_run(t, B0, PB, NB);
  endfunction

  // Whether CLK changes at t.
  function changes_clk(input [63:0] t);
    changes_clk = t == CLK_LOW
        || (t >= A0 && (t - A0) / PA < NA && ((t - A0) % PA == 0 || (t - A0) % PA == PA / 2))
        || (t >= B0 && (t - B0) / PB < NB && ((t - B0) % PB == 0 || (t - B0) % PB == PB / 2));
  endfunction

  // A span in whole units, truncated (a gate period that has closed).
  function [63:0] whole(input [63:0] ps, input [63:0] unit);
    whole = ps / unit;
  endfunction

  // A span in units, rounded to the nearest (the reading while the gate is
  // open). The span must not lie within a hundredth of a unit of a half.
  function [63:0] nearest(input [63:0] ps, input [63:0] unit);
    begin
      if (ps % unit > unit / 2 - unit / 100 && ps % unit < unit / 2 + unit / 100)
        $fatal(1, "bench: %0d ps lies too near half a unit of %0d ps", ps, unit);
      nearest = (ps + unit / 2) / unit;
    end
  endfunction

  // ---- stimulus ----

  task automatic at(input [63:0] t);
    begin
      if (t < $time) $fatal(1, "bench: time %0d comes after %0d", t, $time);
      #(t - $time);
    end
  endtask

  // Waits for a CE or RST change, which must not fall on a CLK change.
  task automatic at_pin(input [63:0] t);
    begin
      at(t);
      if (changes_clk(t)) $fatal(1, "bench: the CE or RST change at %0d falls on a CLK change", t);
    end
  endtask

  initial begin : clock
    reg [63:0] n, made;
    made = 0;
    at(CLK_LOW);
    clk = 1'b0;
    for (n = 0; n < NA + NB; n = n + 1) begin
      at(n < NA ? A0 + n * PA : B0 + (n - NA) * PB);
      clk = 1'b1;
      made = made + 1;
      if (rising($time) != made || rising($time - 1) != made - 1)
        $fatal(1, "bench: rising() disagrees with the clock at %0d", $time);
      at($time + (n < NA ? PA : PB) / 2);
      clk = 1'b0;
    end
  end

  initial begin : gate_and_reset
    at_pin(RST_LOW);    rst = 1'b0;
    at_pin(CE_HIGH);    ce = 1'b1;
    at_pin(R1);         rst = 1'b1;
    at_pin(R1F);        rst = 1'b0;
    at_pin(CE2);        ce = 1'b0;
    at_pin(CE3);        ce = 1'b1;
    at_pin(CE4);        ce = 1'b0;
    at_pin(R2);         rst = 1'b1;
    at_pin(R2F);        rst = 1'b0;
    at_pin(CE5);        ce = 1'bz;
    at_pin(CE6);        ce = 1'b1;
    at_pin(R3);         rst = 1'b1;
    at_pin(R3F);        rst = 1'b0;
    at_pin(CE7);        ce = 1'b0;
    at_pin(CE8);        ce = 1'b1;
    at_pin(CE9);        ce = 1'b0;
    at_pin(RH);         rst = 1'b1;
    at_pin(RHF);        rst = 1'b0;
    at_pin(OPEN_LONG);  ce = 1'b1;
    at_pin(SHUT_LONG);  ce = 1'b0;
    at(END);
    $finish;
  end

  // ---- expectations ----

  integer expected;
  reg [63:0] frame, until;   // of the run being written

  task run(input [8 * 16 - 1:0] name, input [63:0] mode, input [63:0] gatepol,
           input [63:0] rstedge, input [63:0] frame_ps, input [63:0] until_ps);
    begin
      frame = frame_ps;
      until = until_ps;
      $fdisplay(expected, "run %0s %0d %0d %0d %0d %0d", name, mode, gatepol, rstedge, frame, until);
    end
  endtask

  task frame_at(input [63:0] t);
    if (t % frame != 0 || t > until) $fatal(1, "bench: no frame falls at %0d", t);
  endtask

  // TIME (secs): microseconds, shown as seconds and microseconds, SS.ssssss.
  task secs(input [63:0] t, input [63:0] us);
    begin
      frame_at(t);
      $fdisplay(expected, "at %0d %0d %02d.%06d", t, us, us / 1000000 % 100, us % 1000000);
    end
  endtask

  // TIME (hms): milliseconds, reported as the decimal figures H MM SS sss and
  // shown H.MM.SS.sss.
  task hms(input [63:0] t, input [63:0] ms);
    reg [63:0] h, m, s, milli;
    begin
      frame_at(t);
      h = ms / 3600000;
      m = ms / 60000 % 60;
      s = ms / 1000 % 60;
      milli = ms % 1000;
      $fdisplay(expected, "at %0d %0d %0d.%02d.%02d.%03d", t,
                h * 10000000 + m * 100000 + s * 1000 + milli, h % 10, m, s, milli);
    end
  endtask

  // FREQUENCY: the edges of the last whole-second window; the point after the
  // last digit is lit during even seconds.
  task frequency(input [63:0] t, input [63:0] edges);
    begin
      frame_at(t);
      if (t / S % 2 == 0) $fdisplay(expected, "at %0d %0d %08d.", t, edges, edges);
      else $fdisplay(expected, "at %0d %0d %08d", t, edges, edges);
    end
  endtask

  // COUNT: the edges counted since the last reset.
  task count(input [63:0] t, input [63:0] edges);
    begin
      frame_at(t);
      $fdisplay(expected, "at %0d %0d %08d", t, edges, edges);
    end
  endtask

  initial begin : expectations
    expected = $fopen("expected.txt", "w");
    $fdisplay(expected, "signals tb.board.meter.clk tb.board.meter.ce tb.board.meter.rst");

    // TIME (secs), RST rising: truncation at each close (the span plus 1 ps),
    // rounding while open; periods add up until a reset.
    run("secs", 0, 0, 0, 10 * MS, 4300 * MS);
    secs(10 * MS, nearest(10 * MS, US));                // open from 0 with CE x
    secs(290 * MS, nearest(290 * MS, US));              // a falling RST and CE high change nothing
    secs(500 * MS, nearest(500 * MS - R1, US));         // 199999.6 rounds up
    secs(600 * MS, whole(CE2 - R1 + 1, US));            // 250 ms - 1 ps closes as 250000
    secs(750 * MS, whole(CE2 - R1 + 1, US) + nearest(750 * MS - CE3, US));   // 49999.4 rounds down
    secs(850 * MS, whole(CE2 - R1 + 1, US) + whole(CE4 - CE3 + 1, US));      // 100 ms - 2 ps adds 99999
    secs(960 * MS, 0);                                  // reset while shut
    secs(1200 * MS, nearest(1200 * MS - CE5, US));      // CE z opens; 199999.3 rounds down
    secs(3050 * MS, nearest(3050 * MS - CE5, US));
    secs(3150 * MS, nearest(3150 * MS - R3, US));       // reset while open restarts the span
    secs(3600 * MS, whole(CE7 - R3 + 1, US));
    secs(3800 * MS, whole(CE7 - R3 + 1, US) + nearest(3800 * MS - CE8, US));
    secs(4300 * MS, whole(CE7 - R3 + 1, US) + whole(CE9 - CE8 + 1, US));

    // TIME (hms), RST falling: the x-to-low RST resets; milliseconds.
    run("hms", 1, 0, 1, 10 * MS, 4300 * MS);
    hms(10 * MS, nearest(10 * MS, MS));
    hms(100 * MS, nearest(100 * MS - RST_LOW, MS));     // from the falling edge out of x
    hms(310 * MS, nearest(310 * MS - RST_LOW, MS));     // a rising RST changes nothing
    hms(500 * MS, nearest(500 * MS - R1F, MS));
    hms(600 * MS, whole(CE2 - R1F + 1, MS));            // 240 ms - 1 ps closes as 240
    hms(850 * MS, whole(CE2 - R1F + 1, MS) + whole(CE4 - CE3 + 1, MS));      // 100 ms - 2 ps adds 99
    hms(920 * MS, whole(CE2 - R1F + 1, MS) + whole(CE4 - CE3 + 1, MS));      // after the rising RST
    hms(960 * MS, 0);
    hms(3150 * MS, nearest(3150 * MS - CE5, MS));       // 2.150 s
    hms(3300 * MS, nearest(3300 * MS - R3F, MS));
    hms(3600 * MS, whole(CE7 - R3F + 1, MS));
    hms(4300 * MS, whole(CE7 - R3F + 1, MS) + whole(CE9 - CE8 + 1, MS));

    // TIME (hms) through the hour-long gate, a frame a second.
    run("hms-hour", 1, 0, 0, 1 * S, END);
    hms(1 * S, 0);
    hms(2 * S, nearest(2 * S - CE5, MS));               // 0.00.01.000
    hms(4 * S, whole(CE7 - R3 + 1, MS) + nearest(4 * S - CE8, MS));
    hms(5 * S, 0);                                      // reset while shut
    hms(3600 * S, nearest(3600 * S - OPEN_LONG, MS));   // 0.59.54.999
    hms(3729 * S, whole(SHUT_LONG - OPEN_LONG + 1, MS)); // 1.02.03.456
    hms(END, whole(SHUT_LONG - OPEN_LONG + 1, MS));

    // FREQUENCY: the window [k s, k+1 s) is read from k+1 s on; an edge at a
    // whole second belongs to the window that starts there.
    run("frequency", 2, 0, 0, 10 * MS, 4300 * MS);
    frequency(500 * MS, 0);
    frequency(1500 * MS, 0);                            // shut from the reset at 0.9 s to 1 s
    frequency(2500 * MS, rising(2 * S - 1) - rising(CE5));          // 999 Hz
    frequency(3050 * MS, rising(3 * S - 1) - rising(2 * S - 1));    // 7.3 kHz from the edge at 2 s
    frequency(3150 * MS, 0);                            // a reset clears the reading
    frequency(4050 * MS, rising(CE7) - rising(R3) + rising(4 * S - 1) - rising(CE8));
    frequency(4300 * MS, rising(CE7) - rising(R3) + rising(4 * S - 1) - rising(CE8));

    // COUNT, positive gate, RST rising.
    run("count", 3, 0, 0, 10 * MS, 4300 * MS);
    count(290 * MS, rising(290 * MS));
    count(500 * MS, rising(500 * MS) - rising(R1));
    count(600 * MS, rising(CE2) - rising(R1));
    count(750 * MS, rising(CE2) - rising(R1) + rising(750 * MS) - rising(CE3));
    count(850 * MS, rising(CE2) - rising(R1) + rising(CE4) - rising(CE3));
    count(960 * MS, 0);
    count(1500 * MS, rising(1500 * MS) - rising(CE5));
    count(2 * S, rising(2 * S) - rising(CE5));          // with the edge at 2 s
    count(3050 * MS, rising(3050 * MS) - rising(CE5));
    count(3150 * MS, rising(3150 * MS) - rising(R3));
    count(3600 * MS, rising(CE7) - rising(R3));
    count(4300 * MS, rising(CE7) - rising(R3) + rising(CE9) - rising(CE8));

    // COUNT, RST falling.
    run("count-falling", 3, 0, 1, 10 * MS, 4300 * MS);
    count(20 * MS, rising(20 * MS));
    count(30 * MS, rising(30 * MS) - rising(RST_LOW));  // RST from x to low resets
    count(310 * MS, rising(310 * MS) - rising(RST_LOW));
    count(320 * MS, rising(320 * MS) - rising(R1F));
    count(600 * MS, rising(CE2) - rising(R1F));
    count(960 * MS, 0);
    count(3150 * MS, rising(3150 * MS) - rising(CE5));
    count(3250 * MS, rising(3250 * MS) - rising(R3F));
    count(4300 * MS, rising(CE7) - rising(R3F) + rising(CE9) - rising(CE8));

    // COUNT, negative gate (open while CE is low, x or z), RST rising.
    run("count-negative", 3, 1, 0, 10 * MS, 4300 * MS);
    count(200 * MS, rising(200 * MS));                  // CE x
    count(290 * MS, rising(CE_HIGH));
    count(500 * MS, 0);
    count(650 * MS, rising(650 * MS) - rising(CE2));
    count(750 * MS, rising(CE3) - rising(CE2));
    count(850 * MS, rising(CE3) - rising(CE2) + rising(850 * MS) - rising(CE4));
    count(1500 * MS, rising(1500 * MS) - rising(R2));   // CE low, then z
    count(3050 * MS, rising(CE6) - rising(R2));
    count(3600 * MS, rising(3600 * MS) - rising(CE7));
    count(4300 * MS, rising(CE8) - rising(CE7));
    $fclose(expected);
  end
endmodule
