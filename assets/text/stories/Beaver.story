left Mayor = MC
right Alder = Beaver

[BeaverLv1]
Alder: Knock, knock. Hm. Pine. Who put up this wall? | 똑똑. 흠. 소나무구먼. 이 벽 누가 세웠소?
Mayor: We did. Is something wrong with it? | 저희가요. 무슨 문제라도 있나요?
Alder: No. Most annoying. I brought my hammer and everything. | 없소. 거참 섭섭하구먼. 망치까지 챙겨 왔는데.
Alder: Alder. Forty dams, nine bridges, not one leak. | 뚝딱이라 하오. 댐 마흔 개, 다리 아홉 개, 샌 적은 없소.
Mayor: There's a bite out of that railing now. | 저 난간에 이빨 자국이 생겼는데요.
Alder: Inspection. It passed. | 검사한 거요. 합격이오.

[BeaverLv4]
Alder: That thing on the roof, going round. What does it drive? | 지붕에서 뱅뱅 도는 저거, 뭘 돌리는 장치요?
Mayor: Nothing. It's a pinwheel. | 아무것도요. 바람개비예요.
Alder: Pumps water, then. Grinds something. | 그럼 물을 푸겠지. 뭘 빻든가.
? It's only there to be pretty. | 그냥 예쁘라고 있는 거예요.
? It grinds up bad moods. | 나쁜 기분을 빻아 줘요.
Alder: Waste of a good axle. | 멀쩡한 굴대가 아깝구먼.
Mayor: You've been watching it for an hour. | 벌써 한 시간째 보고 계신데요.
Alder: Checking the bearings. Move over, you're in the way. | 축이 괜찮은지 보는 거요. 비키시오, 가리잖소.

[BeaverLv7]
Alder: Tried making one of your useless things. Don't spread it about. | 그 쓸모없는 물건이란 걸 만들어 봤소. 소문내지 마시오.
Mayor: What a lovely wooden fish! | 나무 물고기네요, 멋져요!
Alder: Opens bottles. Didn't mean it to. | 병따개가 돼 버렸소. 그럴 생각은 없었는데.
Mayor: And this little horse? | 이 작은 말은요?
Alder: Doorstop. Best I ever made. Sick about it. | 문 받침이오. 내 평생 최고의 문 받침. 속이 쓰리오.
Alder: Father always said, if it holds no water, it's firewood. Gets into the paws, that. | 물 못 막으면 땔감이라던 아버지 말씀이 손에 뱄나 보오.
Mayor: Next time, try it without measuring. | 다음엔 자를 대지 말고 만들어 보세요.

[BeaverLv10]
Alder: Here. Mind the paint. | 받으시오. 칠 조심하고.
Mayor: It has a crank, three wings and a bell. What is it? | 손잡이에 날개 셋에 종까지. 이게 뭐예요?
Alder: No idea. Turn it. | 나도 모르오. 돌려 보시오.
Mayor: A little beaver comes out... looks around... and goes back in. | 꼬마 비버가 나와서... 두리번거리다... 도로 들어가네요.
Alder: Misses the bell every time. Took me six weeks. | 종은 번번이 헛치지. 여섯 주 걸렸소.
? It's perfectly useless. | 완벽하게 쓸모없네요.
? I can't think of one use for it. | 쓸데가 하나도 안 떠올라요.
Alder: You're not just saying that? | 빈말 아니오?
Mayor: Every word is true. Ha! He missed it again! I'll turn this whenever I'm tired. | 정말이에요. 하하, 또 헛쳤다! 지칠 때마다 돌려야겠어요.
Alder: Hold on. It cheers you up? That's a use. | 잠깐. 기운이 난다고? 그럼 쓸모가 있잖소.
Mayor: Oh dear. Do you want it back? | 이런. 도로 가져가실래요?
Alder: ...No. I'll allow that one. Knock, knock. | ...됐소. 그 쓸모는 봐주리다. 똑똑.
Alder: Hm. Good mayor. Sound all the way through. | 흠. 좋은 촌장이구먼. 속까지 꽉 찼소.
