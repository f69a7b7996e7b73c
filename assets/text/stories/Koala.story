left Mayor = MC
right Granny = Koala

[KoalaLv1]
Granny: Hello, dear. Haven't you grown! Have a peppermint. | 아이고, 아가. 많이 컸네! 박하사탕 하나 먹으렴.
Mayor: Thank you. I don't think we've met. | 고맙습니다. 그런데 처음 뵙는 것 같아요.
Granny: Well, you must have grown at some point. I came here as a girl, you know. | 언젠가 크긴 컸을 거 아니냐. 나도 아가씨 적에 여길 왔었단다.
Granny: It was the night of the lantern fair, and you'll never guess what... zzz. | 등불 축제 날 밤이었는데, 글쎄 무슨 일이 있었냐면... 쿨쿨.
Mayor: What? What happened? Granny? | 무슨 일이요? 네? 할머니?
Granny: Mm? Hello, dear. Haven't you grown! | 으응? 아이고, 아가. 그새 또 컸네!

[KoalaLv4]
Mayor: Granny, you were telling me about the lantern fair. | 할머니, 등불 축제 얘기를 하시다 말았어요.
Granny: So I was. I had on my yellow frock, and there was one toffee apple left. | 그랬지. 노란 치마를 입고 갔는데 사과 사탕이 딱 하나 남았더구나.
Granny: I reached for it, and so did a young fellow with ears like two cabbages. | 손을 뻗었더니 귀가 배추만 한 총각도 손을 뻗지 뭐냐.
? Who got the apple? | 사탕은 누가 가졌어요?
? Was he handsome? | 잘생겼던가요?
Granny: One thing at a time, dear. We were both stuck to it. It was very good toffee. | 차근차근 하자꾸나. 둘 다 손이 붙어 버렸어. 사탕이 어찌나 끈적하던지.
Granny: So we had to go round the whole fair together. Swingboats and all. | 그래서 축제를 내내 같이 돌았지. 그네도 같이 타고.
Mayor: And then? | 그래서요?
Granny: Then at midnight he turned to me, very solemn, and he said... zzz. | 자정이 되니 그이가 날 보고 진지하게 말하기를... 쿨쿨.
Mayor: Oh, not there! | 하필 거기서요!
Granny: Zzz... cabbages... zzz. | 쿨쿨... 배추... 쿨쿨.

[KoalaLv7]
Mayor: I've brought strong tea and a very hard chair. | 진한 차랑 아주 딱딱한 의자를 가져왔어요.
Granny: Clever child. Where was I? I married him, of course. Fifty-one years. | 똘똘하기도 하지. 어디까지 했더라? 그이랑 쉰한 해를 살았단다.
Mayor: You've skipped what he said at midnight. | 자정에 뭐라고 하셨는지를 건너뛰셨어요.
Granny: Have I? He's been gone three winters now. His chair's still the shape of him. | 그랬니? 떠난 지 세 해째인데 의자엔 아직 그이 자국이 있어.
Granny: I'll tell you a secret, dear. I'm not always asleep. | 비밀 하나 알려 주마. 내가 매번 진짜 자는 건 아니란다.
Granny: If I stop just there, it's still five to midnight, and he's just about to speak. | 거기서 멈추면 아직 자정 전이고, 그이가 막 말하려는 참이거든.
? Then stop there as long as you like. | 그럼 얼마든지 거기 머무세요.
? I can wait, Granny. | 저는 기다릴 수 있어요, 할머니.
Granny: You're a good child. Sit by me while I don't finish it. | 착하구나. 내가 얘기를 안 끝내는 동안 옆에 있어 다오.
Granny: Zzz. That one's real, dear. Zzz. | 쿨쿨. 이번 건 진짜란다. 쿨쿨.

[KoalaLv10]
Granny: The lamps are all lit, just as they were. And what's that you're hiding? | 등불이 그때처럼 다 켜졌구나. 뒤에 숨긴 건 뭐냐?
Mayor: The last toffee apple. Oh! Granny, we're stuck. | 마지막 남은 사과 사탕이요. 앗! 할머니, 손이 붙었어요.
Granny: Same recipe. Well, if you can't get away, you'd better hear the end. | 맛이 그대로네. 도망도 못 갈 테니 끝까지 들으렴.
? Are you sure? | 정말 괜찮으시겠어요?
? Only if you want to. | 하고 싶으실 때만요.
Granny: A story keeps better in two heads. So. The clock struck twelve. | 이야기는 둘이 가져야 오래간단다. 자. 종이 열두 번 울렸지.
Granny: And he turned to me, very solemn, and he said... | 그이가 날 보고 진지하게 말하기를...
Mayor: ...Granny? | ...할머니?
Granny: I'm pausing for effect, dear. He said, "Miss, I came unstuck at seven o'clock." | 뜸 들이는 거란다. "아가씨, 제 손은 일곱 시에 떨어졌습니다."
Mayor: He'd been holding on for five hours! What did you say? | 다섯 시간을 그냥 잡고 계셨던 거예요? 뭐라고 하셨어요?
Granny: I said, "I came unstuck at six." | "저는 여섯 시에 떨어졌어요" 했지.
Granny: There. The end. And he hasn't gone anywhere. You can let go now, dear, it's come loose. | 자, 끝. 끝내도 그이는 그대로구나. 이제 떨어졌으니 놔도 된단다.
Mayor: I know. It came loose a while ago. | 알아요. 아까부터 떨어져 있었어요.
